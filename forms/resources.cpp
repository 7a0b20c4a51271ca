/*
 * Pictures are cached by resource path after their first decode, while icons are decoded again on
 * every call.
 */
#include "forms/resources.h"

#include "forms/pictures.h"
#include "forms/utf8.h"

namespace keld {

QPixmap Pictures::picture(std::string_view resource)
{
    const QString key = toQString(resource);
    auto found = decoded_.constFind(key);
    // A picture that fails to decode is cached too, as a null pixmap.
    if (found == decoded_.cend())
        found = decoded_.insert(key, decodePicture(resource));
    return *found;
}

QIcon Pictures::icon(std::string_view resource) { return decodeIcon(resource); }

}  // namespace keld
