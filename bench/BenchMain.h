#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

class TProjectDB;
namespace benchmark { class State; }

// Runs the registered benchmarks and then prints, for each pair, the time of
// the measured case divided by the time of its baseline from the same run.
// A benchmark that failed, and a ratio whose side failed or did not run
// (unless a --benchmark_filter left it out), is named in a line starting
// with "FAILED", and the program then returns 1.
int RunBenchmarks(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& ratios);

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
