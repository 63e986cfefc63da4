#pragma once

// Whole notches of a wheel from the small turns touchpads and fine wheels report: turns are
// summed in eighths of a degree, and each 120 of them is a notch. A turn the other way starts
// the sum anew, so that a change of direction acts at once.
class WheelNotches
{
public:
    static constexpr int EighthsPerNotch = 120;

    // Adds a turn (positive away from the user, as Qt reports it) and returns the whole notches
    // it completes, signed the same way.
    int add(int eighths);
    // Drops a part-turned notch, e.g. when the screen is left.
    void reset() { m_rest = 0; }

    // A turn reported in pixels, as eighths of a degree: a notch scrolls `pixelsPerNotch`.
    static int eighthsOfPixels(int pixels, int pixelsPerNotch);

private:
    int m_rest = 0;
};
