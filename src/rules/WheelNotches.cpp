/*
 * Turns wheel movement into whole notches, carrying the remainder between calls.
 */
#include "rules/WheelNotches.h"

int WheelNotches::add(int eighths)
{
    if ((eighths > 0 && m_rest < 0) || (eighths < 0 && m_rest > 0))
        m_rest = 0;
    m_rest += eighths;
    // Division truncates toward zero, so the rest keeps its sign: -150 gives -1, leaving -30.
    const int notches = m_rest / EighthsPerNotch;
    m_rest -= notches * EighthsPerNotch;
    return notches;
}

int WheelNotches::eighthsOfPixels(int pixels, int pixelsPerNotch)
{
    return pixelsPerNotch > 0 ? pixels * EighthsPerNotch / pixelsPerNotch : 0;
}
