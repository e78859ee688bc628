/*
 * The opcode list expands into a table indexed by ordinal; an ordinal outside it gets an empty
 * row.
 */
#include "expr/Opcodes.h"

namespace {

constexpr TInfoNemo aNemos[] = {
#define VORLITH_NEMO_FILA(n, m, c) {#n, m, c},
    VORLITH_NEMOS(VORLITH_NEMO_FILA)
#undef VORLITH_NEMO_FILA
};
static_assert(sizeof(aNemos) / sizeof(aNemos[0]) == nNumNemos);
// NIE must stay last, so the count covers every member.
static_assert(NIE == nNumNemos - 1);

constexpr TInfoNemo infoVacia{"", "", -1};

}   // namespace

const TInfoNemo& InfoNemo(int nOrdinal) { return EsNemoValido(nOrdinal) ? aNemos[nOrdinal] : infoVacia; }

QString Mnemonico(Nemo cod) { return QString::fromLatin1(InfoNemo(cod).sMnemo); }
