#pragma once
// The information window's note: a programmer at a computer who keeps
// anonymous, the face replaced by a question mark.

#include <QImage>

namespace keld::assetgen {

QImage paintNotePicture();  // 118 x 110

}  // namespace keld::assetgen
