// The reader of Fio banka's CSV (internet banking's and the interface's)
// against arbitrary bytes: it reads or refuses with TTalbreckException,
// never crashes, and a statement it gives has a date on every movement.
#include "bankimport/uBankStatement.h"
#include "core/uException.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const TBankStatement& s : BankReaders::ReadFioCsv(bytes))
            for (const TBankMovement& m : s.movements)
                if (!m.booked.isValid())
                    std::abort();
    } catch (const TTalbreckException&) {
    }
    return 0;
}
