#pragma once
// The window tables and the page table hold their texts as UTF-8 literals.

#include <QString>

#include <string_view>

namespace keld {

inline QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace keld
