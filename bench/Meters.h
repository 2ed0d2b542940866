#pragma once

#include <QString>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace corvana::bench {

inline double Milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The same clock in every process.
inline double WallMs()
{
    return Milliseconds(CLOCK_MONOTONIC);
}

/// Of all the process's threads.
inline double CpuMs()
{
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

/// A line of /proc/self/status: "VmHWM:" is the peak of resident memory, "RssAnon:" what is allocated and in use.
inline double MemoryMb(const std::string& line)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != line;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

inline double Percentile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size())));
}

inline double Median(std::vector<double> samples)
{
    return Percentile(std::move(samples), 0.5);
}

inline void Report(const QString& name, double value)
{
    std::cout << name.toStdString() << ' ' << QString::number(value, 'f', 2).toStdString() << std::endl;
}

} // namespace corvana::bench
