#pragma once

#include <QImage>

namespace plxsetup {

inline constexpr int pictureWidth = 100;
inline constexpr int pictureHeight = 85;

// The installer's picture: a tilted puzzle grid of black and white squares
// casting a grey shadow, with a big yellow arrow pointing left across it.
// Drawn in the 16 standard colours, without smoothing, like the original art.
QImage drawPicture();

}  // namespace plxsetup
