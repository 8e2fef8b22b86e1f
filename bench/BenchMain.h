#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class TProjectDB;
namespace benchmark { class State; }

// A goal of a benchmark program: the measured case's median time over its
// baseline's median no more than `goal`; with no baseline, the measured
// case's median no more than `goal` milliseconds (an absolute ceiling); a
// goal of 0 only reports (a measurement kept for comparison, no goal).
struct TBenchGoal
{
    std::string measured;
    std::string baseline;
    double goal = 0;
};

// Runs the benchmarks the goals name, each goal on its own: one discarded
// warm-up of both sides, then ZUNO_BENCH_REPS (at least 5, the default)
// repetitions alternating the measured case and its baseline. The ratio is
// of the two medians; its spread is the lowest and the highest ratio of one
// repetition's pair. Prints a table (case, ratio or median, goal, spread,
// within?) and appends its rows to the file ZUNO_BENCH_TABLE names (`make
// bench` prints them all at its end). Returns 1 when a measurement failed or
// is missing (a case named by no benchmark), or a median is over its goal. A
// --benchmark_filter keeps the goals whose measured case it matches.
int RunBenchmarks(int argc, char** argv, const std::vector<TBenchGoal>& goals);

// The columns a window reads from each row, by how it reads them.
struct TFetchColumns
{
    QStringList values;
    QStringList money;
    QStringList dates;
};

// The bare fetch a window's fill is measured against: the select run once
// per iteration and every named column of every row read by its position,
// looked up once as a window's fill does (money and dates as the typed
// values the cursor gives); an error when a column is missing or the rows
// are not `expected`.
void FetchAll(benchmark::State& state, const QString& sql, const TFetchColumns& columns, long long expected);

// A copy of the template database opened as the program opens its own.
class BenchDatabase
{
public:
    BenchDatabase();
    ~BenchDatabase();
    TProjectDB* project() const { return m_project.get(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<TProjectDB> m_project;
};
