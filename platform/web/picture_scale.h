#pragma once

// The page composes the table at a whole number of device pixels per table
// pixel and lets the browser put that picture on the screen: 1 at a ratio of
// 1, else 2 with the double-size sheet, so that cards stay crisp from a
// ratio of 1.5 up while the site sends two sheets only.
inline int PictureScaleFor(double devicePixelRatio) {
    return devicePixelRatio > 1.0 ? 2 : 1;
}
