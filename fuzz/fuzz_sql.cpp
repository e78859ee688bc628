// The SQL condition of a table reference, from a study file: parse it and
// build its "where" tree.
#include "persistence/CondicionSQL.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString sCondicion = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    json::object ref;
    QString sError;
    GuardaWhereSQL(sCondicion, ref, sError);
    if (const json::value* w = ref.if_contains("where"); w && w->is_array()) CamposWhereSQL(w->get_array());
    return 0;
}
