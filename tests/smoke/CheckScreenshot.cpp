// Looks in a screenshot for the grid: the surround colour over a good part of
// the screen, at least one black cell (a solid black square, which outlines
// and text never make) inside the surround's extent, so that a bare black
// screen does not count, and navy letters. Prints what it found; exit 0 when
// all are there.
#include <QImage>
#include <QRect>
#include <cstdio>
#include <vector>

namespace {

constexpr QRgb kSurround = 0xff00c0c0;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kLetter = 0xff000080;
constexpr int kBlackSide = 12;  // cells are larger than this on a 1024 x 768 screen

// True when some kBlackSide square inside area is black throughout (summed-area table).
bool hasBlackSquare(const QImage& screen, const QRect& area)
{
    if (area.width() < kBlackSide || area.height() < kBlackSide)
        return false;
    const QImage img = screen.copy(area);
    const int w = img.width(), h = img.height();
    std::vector<int> sum(std::size_t(w + 1) * std::size_t(h + 1), 0);
    auto at = [&](int x, int y) -> int& { return sum[std::size_t(y) * std::size_t(w + 1) + std::size_t(x)]; };
    for (int y = 1; y <= h; ++y)
        for (int x = 1; x <= w; ++x)
            at(x, y) = (img.pixel(x - 1, y - 1) == kBlack) + at(x - 1, y) + at(x, y - 1) - at(x - 1, y - 1);
    const int k = kBlackSide;
    for (int y = k; y <= h; ++y)
        for (int x = k; x <= w; ++x)
            if (at(x, y) - at(x - k, y) - at(x, y - k) + at(x - k, y - k) == k * k)
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCREENSHOT.png\n", argv[0]);
        return 2;
    }
    QImage img;
    if (!img.load(QString::fromLocal8Bit(argv[1]))) {
        std::printf("cannot read %s\n", argv[1]);
        return 1;
    }
    img = img.convertToFormat(QImage::Format_RGB32);
    long surround = 0, letter = 0;
    QRect extent;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (p == kSurround) {
                ++surround;
                extent |= QRect(x, y, 1, 1);
            }
            letter += p == kLetter;
        }
    const long total = long(img.width()) * img.height();
    const bool black = hasBlackSquare(img, extent);
    std::printf("%dx%d: surround %ld px, letters %ld px, black cell %s\n", img.width(), img.height(), surround,
                letter, black ? "found" : "missing");
    return surround * 10 >= total && letter > 0 && black ? 0 : 1;
}
