// The tiles where each piece may show something (see piece_footprints.h).
#include "platform/sdl/piece_footprints.h"

#include <algorithm>
#include <cmath>

namespace zb::sdl {

namespace {

constexpr int kTile = kDamageTile;
constexpr unsigned long long kCoverageFrames = 2;  // a picture's coverage kept this long unused
constexpr long kMinFootprintArea = 64 * 64;        // smaller pieces are drawn over all of their rectangle
// Source pixels around a sample that smooth scaling may blend in, with room for the rounding of
// the fixed-point transform.
constexpr double kSampleReach = 2;

}  // namespace

void PieceFootprints::find(const std::vector<DrawPiece>& pieces, const std::vector<DrawPiece>& lastPieces,
                           const std::vector<Footprint>& lastFootprints, bool whole, BandWorkers& workers,
                           std::vector<Footprint>& out) {
    ++frame_;
    out.assign(pieces.size(), Footprint{});
    std::vector<int> todo;
    std::vector<std::pair<Coverage*, const SDL_Surface*>> fresh;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const DrawPiece& p = pieces[k];
        if (whole || p.serial == 0 || p.area() < kMinFootprintArea) continue;
        Coverage& c = coverage_[p.serial];
        if (!c.map && c.usedIn != frame_) fresh.push_back({&c, p.source});
        c.usedIn = frame_;
        if (k < lastPieces.size() && k < lastFootprints.size() && lastPieces[k] == p) out[k] = lastFootprints[k];
        else todo.push_back(int(k));
    }
    workers.run([&](int i) { fresh[size_t(i)].first->map = std::make_unique<PixelCoverage>(fresh[size_t(i)].second); },
                int(fresh.size()));
    workers.run([&](int i) { out[size_t(todo[size_t(i)])] = footprintOf(pieces[size_t(todo[size_t(i)])]); },
                int(todo.size()));
    for (auto it = coverage_.begin(); it != coverage_.end();) {
        if (it->second.usedIn + kCoverageFrames < frame_) it = coverage_.erase(it);
        else ++it;
    }
}

Footprint PieceFootprints::footprintOf(const DrawPiece& p) const {
    Footprint f;
    f.tx0 = p.x0 / kTile;
    f.ty0 = p.y0 / kTile;
    f.tw = (p.x1 - 1) / kTile - f.tx0 + 1;
    f.th = (p.y1 - 1) / kTile - f.ty0 + 1;
    const PixelCoverage& cover = *coverage_.at(p.serial).map;
    if (cover.everywhere()) return f;
    // Each tile's pixels mapped back onto the picture (at their centres, where they are
    // sampled): a tile whose samples reach only zero pixels shows nothing of the piece.
    f.whole = false;
    f.tiles.assign(size_t(f.tw) * f.th, 0);
    const double* m = p.toSource;
    bool all = true;
    for (int ty = f.ty0; ty < f.ty0 + f.th; ++ty) {
        double ya = std::max(ty * kTile, p.y0) + 0.5, yb = std::min(ty * kTile + kTile, p.y1) - 0.5;
        for (int tx = f.tx0; tx < f.tx0 + f.tw; ++tx) {
            double xa = std::max(tx * kTile, p.x0) + 0.5, xb = std::min(tx * kTile + kTile, p.x1) - 0.5;
            double u0 = 1e300, u1 = -1e300, v0 = 1e300, v1 = -1e300;
            for (double x : {xa, xb})
                for (double y : {ya, yb}) {
                    double u = m[0] * x + m[1] * y + m[2], v = m[3] * x + m[4] * y + m[5];
                    u0 = std::min(u0, u), u1 = std::max(u1, u);
                    v0 = std::min(v0, v), v1 = std::max(v1, v);
                }
            bool shows = cover.any(int(std::floor(u0 - kSampleReach)), int(std::floor(v0 - kSampleReach)),
                                   int(std::ceil(u1 + kSampleReach)), int(std::ceil(v1 + kSampleReach)));
            f.tiles[size_t(ty - f.ty0) * f.tw + (tx - f.tx0)] = shows;
            all = all && shows;
        }
    }
    if (all) {
        f.whole = true;
        f.tiles.clear();
    }
    return f;
}

}  // namespace zb::sdl
