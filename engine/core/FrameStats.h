#pragma once
#include <array>
#include <cstdint>

namespace eng {

// Frame times and draw calls over a run, kept in a fixed log-scale
// histogram (1 us .. 100 s, 2.3 % steps) so recording allocates nothing and
// a hitch shows in any run's report.
class FrameStats {
public:
    static constexpr int kBucketsPerDecade = 100;
    static constexpr int kDecades = 8;

    void Add(double milliseconds, int drawCalls);

    int64_t frames() const { return frames_; }
    // The frame time under which this fraction (0..1) of frames fall; 0 with no frames.
    double PercentileMs(double fraction) const;
    double MaxMs() const { return maxMs_; }
    // The mean frame time: what a run's frames cost together; 0 with no frames.
    double MeanMs() const { return frames_ == 0 ? 0 : totalMs_ / double(frames_); }
    int MaxDrawCalls() const { return maxDrawCalls_; }

private:
    static int BucketOf(double milliseconds);
    static double UpperEdgeMs(int bucket);

    std::array<int64_t, kBucketsPerDecade * kDecades> buckets_{};
    int64_t frames_ = 0;
    double maxMs_ = 0;
    double totalMs_ = 0;
    int maxDrawCalls_ = 0;
};

}  // namespace eng
