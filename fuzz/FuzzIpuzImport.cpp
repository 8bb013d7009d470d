// Arbitrary bytes through the ipuz importer, from the buffer: no file, no
// window. Every record it accepts must fit the grid, and must survive being
// exported and imported again.
#include "exchange/ExportFormats.h"
#include "exchange/IpuzImport.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ImportResult result =
        importIpuz(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!result.ok)
        return 0;
    if (!recordFitsGrid(result.record))
        std::abort();
    const ImportResult again = importIpuz(exportIpuz(result.record, {result.title, result.author}));
    if (!again.ok)
        std::abort();
    return 0;
}
