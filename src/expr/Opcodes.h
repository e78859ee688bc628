#pragma once
// The opcodes of the quadruple code: one table of member names, mnemonics and
// forced handler classes that every stage (compiler, forms, interpreter) reads.
// The ordinals travel in the stored forms and must never change.
#include <QString>
#include <cstdint>

// X(member, mnemonic, forced class or -1). An empty mnemonic marks the opcodes
// that the compiler never emits.
#define VORLITH_NEMOS(X)                                                                        \
    X(RSUM, "RSUM", -1) X(RDIF, "RDIF", -1) X(RMULT, "RMULT", -1) X(RDIVI, "RDIVI", -1)         \
    X(RESTO, "", -1) X(CONV, "CONV", -1) X(RSIG, "RSIG", -1) X(RABS, "RABS", -1)                 \
    X(RMAX, "RMAX", -1) X(RMIN, "RMIN", -1) X(RPOWER, "POWER", -1) X(RASIG, "RASIG", -1)        \
    X(GOTOS, "GOTOS", -1) X(RIGUAL, "RIGUAL", -1) X(RDIST, "RDIST", -1) X(RMEN, "RMEN", -1)      \
    X(RMENEQ, "RMENEQ", -1) X(RMAY, "RMAY", -1) X(RMAYEQ, "RMAYEQ", -1) X(ELON, "ELON", 3)      \
    X(MENCIO, "MENCIO", 0) X(CARACT, "CARACT", 0) X(TIPCAD, "TIPCAD", 4) X(SUBCAD, "SUBCAD", -1) \
    X(MEDIA, "MEDIA", -1) X(MAXIMO, "MAXIMO", -1) X(MINIMO, "MINIMO", -1)                        \
    X(MINRAN, "MINRAN", -1) X(MAXRAN, "MAXRAN", -1) X(DESVTIP, "DESV", -1)                       \
    X(VARIANZA, "VARIAN", -1) X(EXPON, "EXPON", -1) X(LNEP, "LN", -1) X(LOGARIT, "LOG", -1)     \
    X(NUMALE, "RANDOM", -1) X(RAIZC, "RAIZC", -1) X(RAIZN, "RAIZN", -1) X(REDON, "REDON", -1)   \
    X(TRUNCA, "TRUNCA", -1) X(VALORZ, "VALORZ", -1) X(ACUM, "ACUM", -1)                          \
    X(CAMBESC, "CAMESC", -1) X(INDEF, "INDEF", -1) X(NUMERA, "NUMERA", -1)                       \
    X(ANYOS, "ANYOS", -1) X(MESES, "MESES", -1) X(DIAS, "DIAS", -1) X(HORAS, "HORAS", -1)       \
    X(MINUT, "MINUT", -1) X(SEGUN, "SEGUN", -1) X(CALL, "", -1) X(RET, "", -1)                   \
    X(FIN, "FIN", -1) X(RAV, "", -1) X(RVA, "", -1) X(RREAD, "", -1) X(RWRITE, "", -1)           \
    X(RPUSH, "", -1) X(RPOP, "", -1) X(MTOP, "", -1) X(TOPM, "", -1) X(PUSHDISP, "", -1)         \
    X(DISPPOP, "", -1) X(TOPDISP, "", -1) X(DISPTOP, "", -1) X(INCTOP, "", -1)                   \
    X(DECTOP, "", -1) X(NADA, "NADA", -1) X(EERROR, "", -1) X(MARCA, "MARCA", -1)                \
    X(GRUPOS, "GRUPOS", -1) X(SUMA, "SUMA", -1) X(XSUMA, "XSUMA", -1) X(XMEDIA, "XMEDIA", -1)   \
    X(XDESV, "XDESV", -1) X(XVARI, "XVARI", -1) X(VMEDIA, "VMEDIA", -1) X(VSUMA, "VSUMA", -1)   \
    X(VMAX, "VMAX", -1) X(VMIN, "VMIN", -1) X(VDESV, "VDESV", -1) X(VVARI, "VVARI", -1)         \
    X(CMEDIA, "CMEDIA", -1) X(CSUMA, "CSUMA", -1) X(CMAX, "CMAX", -1) X(CMIN, "CMIN", -1)       \
    X(CDESV, "CDESV", -1) X(CVARI, "CVARI", -1) X(LAST, "LAST", 0) X(INT2STR, "I2S", 4)         \
    X(STR2INT, "S2I", -1) X(SUBSTR, "SUBSTR", 4) X(FLT2STR, "F2S", 4) X(STR2FLT, "S2F", -1)     \
    X(MAXIDX, "MAXIDX", -1) X(MINIDX, "MINIDX", -1) X(SUMFECHA, "SUMFECHA", -1)                  \
    X(SUMHORA, "SUMHORA", -1) X(EXTFECHA, "EXTFECHA", -1) X(EXTHORA, "EXTHORA", -1)              \
    X(CREAFECHA, "CREAFECHA", -1) X(CREAHORA, "CREAHORA", -1) X(CREAANO, "CREAANO", -1)          \
    X(CREAMES, "CREAMES", -1) X(REPE, "REPE", -1) X(RANKING, "RANKING", -1)                      \
    X(CUOTAR, "CUOTAR", 0) X(CUOTAT, "CUOTAT", 0) X(CALEDAD, "CALEDAD", -1)                      \
    X(EXECNUM, "EXECNUM", 0) X(EXECTXT, "EXECTXT", -1) X(VMD5, "VMD5", -1)                       \
    X(EXECMUL, "EXECMUL", 2) X(REXP, "REXP", -1) X(NIF, "NIF", -1) X(NIE, "NIE", -1)

enum Nemo : uint8_t {
#define VORLITH_NEMO_ENUM(n, m, c) n,
    VORLITH_NEMOS(VORLITH_NEMO_ENUM)
#undef VORLITH_NEMO_ENUM
};

inline constexpr int nNumNemos = 116;

struct TInfoNemo {
    const char* sNombre;   // the member's name
    const char* sMnemo;    // what the listing and the JSON form print
    int nClaseFija;        // handler class the opcode imposes, -1 when the operands decide
};

// The row of an opcode; ordinals outside 0 to 115 get an empty row.
const TInfoNemo& InfoNemo(int nOrdinal);
QString Mnemonico(Nemo cod);
inline bool EsNemoValido(int nOrdinal) { return nOrdinal >= 0 && nOrdinal < nNumNemos; }
