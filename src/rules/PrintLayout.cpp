#include "rules/PrintLayout.h"

#include <cmath>
#include <limits>

namespace {

// The picture every page is stretched to before it is printed.
constexpr double PictureWidth = 1035;
constexpr double PictureHeight = 750;

// scale * factor truncated toward zero, with the product formed exactly. A double times a
// number below 2^11 needs at most 64 bits of mantissa, so an 80-bit long double holds it
// exactly; where long double is only a double, the rounding error of the double product is
// recovered with a fused multiply-add.
int truncatedProduct(double scale, double factor)
{
    if constexpr (std::numeric_limits<long double>::digits >= 64) {
        return static_cast<int>(static_cast<long double>(scale) * factor);
    } else {
        const double product = scale * factor;
        const double error = std::fma(scale, factor, -product); // exact = product + error
        double whole = std::trunc(product);
        if (whole == product && product > 0 && error < 0) // rounded up onto a whole number
            whole -= 1;
        else if (whole == product && product < 0 && error > 0)
            whole += 1;
        return static_cast<int>(whole);
    }
}

} // namespace

QRect printRect(int pageWidth)
{
    // Divided in extended precision and kept as a double. (For every page width up to
    // 2,000,000 this is the same double as a plain double division gives.)
    const double scale = static_cast<double>(static_cast<long double>(pageWidth) /
                                             static_cast<long double>(PictureWidth));
    return QRect(0, 0, truncatedProduct(scale, PictureWidth),
                 truncatedProduct(scale, PictureHeight));
}
