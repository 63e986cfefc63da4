#pragma once

// screenWidth and screenHeight: the pixel size of the whole primary screen, read at the moment of
// use.
namespace ScreenMetrics {
int width();
int height();
} // namespace ScreenMetrics
