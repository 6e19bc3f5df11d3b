#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace zendolo::bench {

/// A folder of generated files for one benchmark, removed at the end.
class Scratch {
 public:
  Scratch()
      : dir_(std::filesystem::temp_directory_path() /
             ("zendolo-bench-" + std::to_string(::getpid()) + "-" + std::to_string(Next()))) {
    std::filesystem::create_directories(dir_);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

 private:
  static int Next() {
    static int count = 0;
    return ++count;
  }
  std::filesystem::path dir_;
};

/// Keeps each benchmark's median time in seconds and its counters, for the figures
/// printed after the runs.
class FigureReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) continue;
      const std::string name = run.run_name.function_name;
      seconds[name] = run.GetAdjustedRealTime() * UnitSeconds(run.time_unit);
      for (const auto& [counter, value] : run.counters) counters[name][counter] = value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::map<std::string, double> seconds;
  std::map<std::string, std::map<std::string, double>> counters;

 private:
  static double UnitSeconds(benchmark::TimeUnit unit) {
    switch (unit) {
      case benchmark::kNanosecond: return 1e-9;
      case benchmark::kMicrosecond: return 1e-6;
      case benchmark::kMillisecond: return 1e-3;
      default: return 1.0;
    }
  }
};

/// A benchmark's median time in seconds; NaN when it did not run.
inline double Median(const FigureReporter& r, const std::string& name) {
  const auto found = r.seconds.find(name);
  return found == r.seconds.end() ? NAN : found->second;
}

/// A counter of a benchmark's median run; NaN when there is none.
inline double Counter(const FigureReporter& r, const std::string& name, const std::string& counter) {
  const auto run = r.counters.find(name);
  if (run == r.counters.end()) return NAN;
  const auto found = run->second.find(counter);
  return found == run->second.end() ? NAN : found->second;
}

/// A figure of the process's memory in kilobytes, from /proc ("VmRSS:", "VmHWM:").
inline long StatusKilobytes(const std::string& wanted) {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == wanted) {
      status >> value;
      return value;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

/// The process's resident memory in kilobytes.
inline long ResidentKilobytes() { return StatusKilobytes("VmRSS:"); }

/// The process's peak resident memory in kilobytes since it started or was last reset.
inline long PeakResidentKilobytes() { return StatusKilobytes("VmHWM:"); }

/// Starts the peak resident memory again from the memory resident now.
inline void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace zendolo::bench
