/*
 * Add files each frame under a logarithmic bucket, and PercentileMs walks the buckets from the
 * fastest up, so a percentile is an upper edge, not an exact time.
 */
#include "engine/core/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
constexpr double kSmallestMs = 1e-3;
}

int FrameStats::BucketOf(double milliseconds) {
    // Written as a negation so that NaN also lands in bucket 0.
    if (!(milliseconds > kSmallestMs)) return 0;
    // 16.7 ms gives 422.3, so bucket 423, whose upper edge is about 16.98 ms.
    const int bucket = int(std::ceil(std::log10(milliseconds / kSmallestMs) * kBucketsPerDecade));
    return std::clamp(bucket, 0, kBucketsPerDecade * kDecades - 1);
}

double FrameStats::UpperEdgeMs(int bucket) {
    return kSmallestMs * std::pow(10.0, double(bucket) / kBucketsPerDecade);
}

void FrameStats::Add(double milliseconds, int drawCalls) {
    ++buckets_[size_t(BucketOf(milliseconds))];
    ++frames_;
    maxMs_ = std::max(maxMs_, milliseconds);
    totalMs_ += milliseconds;
    maxDrawCalls_ = std::max(maxDrawCalls_, drawCalls);
}

double FrameStats::PercentileMs(double fraction) const {
    if (frames_ == 0) return 0;
    const auto wanted = int64_t(std::ceil(std::clamp(fraction, 0.0, 1.0) * double(frames_)));
    int64_t seen = 0;
    for (size_t i = 0; i < buckets_.size(); ++i) {
        seen += buckets_[i];
        // At least one frame is wanted, so fraction 0 skips empty buckets. The cap keeps the edge
        // from exceeding the longest frame.
        if (seen >= std::max<int64_t>(wanted, 1)) return std::min(UpperEdgeMs(int(i)), maxMs_);
    }
    return maxMs_;
}

}  // namespace eng
