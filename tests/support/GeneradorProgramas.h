/*
 * Writes source texts by drawing from tables of leaves and templates and calling itself for the
 * operands. All draws advance one std::mt19937 that the caller owns, so a fixed seed repeats the
 * same texts within one build; C++ leaves the order of the operands of + open, so another compiler
 * may pair the draws differently. Depth arguments fall with each nested level, and at zero the
 * numeric and text methods return a leaf. TGenerador joins its pieces directly, while
 * TGeneradorFunciones fills marked templates through Rellena.
 */
#pragma once
// Program generators shared by the interpreter tests: random token
// sequences, random well-formed expressions over the test fields, and calls
// of every family of built-in functions.
#include <QString>
#include <QStringList>
#include <iterator>
#include <random>

// One to eight tokens of the language, some of them wrong on purpose.
inline QString SecuenciaFichas(std::mt19937& rng)
{
    // Tokens are glued together with no separator, so neighbours can merge: "1" followed by "2.5"
    // reads as 12.5. DIV, Y and O carry their own spaces to stay whole words.
    static const char* const aFichas[] = {
        "RESULT", ":=", "P1", "P3", "N1", "P5", "B", "ALEA", "ZZ", "=", "==", "!=", "<>", ">", "(", ")", ";", ",",
        "[", "]", "1", "2.5", "1_5", "_3", "\"a\"_\"b\"", "'x'", "\"1/2/2020\"", "&", "-", "+", "*", "/", " DIV ",
        " Y ", " O ", "NO ", "@", "|", "\"\"", "MAX", "ABS", "SUBSTR", "CUOTA", "EXECNUM", "COND.MEDIA", "MENCIONES",
        "SUBCADENA", "TRUE", "FALSE", "{c}", "?", " "};
    QString s;
    // The count is drawn once, in the loop's start: 1 + 0..7 gives one to eight tokens.
    for (int j = 1 + int(rng() % 8); j > 0; --j) s += QString::fromUtf8(aFichas[rng() % std::size(aFichas)]);
    return s;
}

// A random expression over the test fields.
class TGenerador {
public:
    // Keeps a reference, not a copy: the engine must outlive the generator, and draws made
    // elsewhere shift what comes next.
    explicit TGenerador(std::mt19937& r) : rnd(r) {}

    // With depth left, one draw in three still stops at a leaf, so short and deep expressions both
    // turn up.
    QString Numerica(int nProf)
    {
        // The 0 makes divisions by zero possible, and -3 puts two signs together, as in N1--3.
        // Decimals use ".", the default separator of TEntornoCompilador.
        static const char* const aHojas[] = {"N1", "N2", "N3", "1", "2.5", "0", "7", "-3", "1000000"};
        if (nProf <= 0 || rnd() % 3 == 0) return aHojas[rnd() % std::size(aHojas)];
        static const char* const aOps[] = {"+", "-", "*", "/", " DIV "};
        // Values 2 and 3 both reach default, so half of these draws are binary operations. No
        // parentheses are added there: N1+1 as the left side of *7 gives N1+1*7, and the
        // language's precedence decides the grouping.
        switch (rnd() % 4) {
        case 0: return "(" + Numerica(nProf - 1) + ")";
        case 1: return "-" + Numerica(nProf - 1);
        default: return Numerica(nProf - 1) + aOps[rnd() % std::size(aOps)] + Numerica(nProf - 1);
        }
    }
    // Leaves compare a field with a fixed form, name B alone or compare two numeric expressions.
    // Those two get their own depth of 2 whatever nProf is.
    QString Logica(int nProf)
    {
        static const char* const aComp[] = {"=", "<>", "<", "<=", ">", ">="};
        if (nProf <= 0 || rnd() % 3 == 0) {
            switch (rnd() % 6) {
            case 0: return "P1=" + QString::number(rnd() % 4);
            case 1: return "P3=(1;2)";
            case 2: return "P1=1_3";
            case 3: return "P5='abc'";
            case 4: return "B";
            default: return Numerica(2) + aComp[rnd() % std::size(aComp)] + Numerica(2);
            }
        }
        // Y and O come inside parentheses but NO does not, so NO P1=2 leaves to the compiler how
        // far NO reaches.
        switch (rnd() % 3) {
        case 0: return "NO " + Logica(nProf - 1);
        case 1: return "(" + Logica(nProf - 1) + " Y " + Logica(nProf - 1) + ")";
        default: return "(" + Logica(nProf - 1) + " O " + Logica(nProf - 1) + ")";
        }
    }
    // One assignment closed by ";". RESULT receives a number in one case and a condition in
    // another, so both types of result are tried.
    QString Programa()
    {
        switch (rnd() % 4) {
        case 0: return "RESULT:=" + Numerica(4) + ";";
        case 1: return "N2:=" + Numerica(3) + ";";
        case 2: return "REG_ACT:=" + Logica(3) + ";";
        default: return "RESULT:=" + Logica(3) + ";";
        }
    }

private:
    std::mt19937& rnd;
};


// Well-formed conditions and assignments that call every family of built-in
// functions: arithmetic, rounding, logarithms and powers, list statistics,
// dates and times, texts and wildcards, code lists and intervals, the
// record's history and counters, quotas and the functions the editor does
// not compute. Fields as TGenerador's, with H1 (time), V1 (virtual codes),
// T2 (text) and F2 (date) besides.
class TGeneradorFunciones {
public:
    // The programs also name H1, V1, T2 and F2, which CamposPrueba lacks; to resolve them, pass
    // them to TEntornoCompilador in aMas. The engine is held by reference here too.
    explicit TGeneradorFunciones(std::mt19937& r) : rnd(r) {}

    // Half of the draws with depth left are leaves; the rest pick a template whose operands get
    // one level less.
    QString Numero(int nProf = 2)
    {
        // Single-code fields, the random field and the boolean stand among the numbers, so they
        // also land where a number is expected.
        static const char* const aHojas[] = {"N1", "N2", "N3", "P1", "P2", "ALEA", "B", "1", "2.5", "0", "-3", "7.25",
                                             "1000000", "0.5", "12"};
        if (nProf <= 0 || rnd() % 2 == 0) return aHojas[rnd() % std::size(aHojas)];
        static const char* const aPlantillas[] = {
            "({a}+{b})", "({a}-{b})", "({a}*{b})", "({a}/{b})", "({a} DIV {b})", "-{a}", "ABS({a})", "MAX({a};{b})",
            "MIN({a};{b})", "POWER({a};{b})", "EXPON({a})", "LN({a})", "LOG({a})", "RAIZ.C({a})", "RAIZ.N({a};{b})",
            "ROUND({a})", "REDONDEA({a};{b})", "TRUNCA({a})", "ACUMULADO({a})", "CAMBIA.ESCALA({a};{b})",
            "NUMERAR({a})", "GRUPOS({a})", "({c})", "{l}", "{f}", "{t2n}", "{m}"};
        QString s = aPlantillas[rnd() % std::size(aPlantillas)];
        return Rellena(s, nProf - 1);
    }
    // Passes nProf on unchanged, because Numero lowers it when it picks a template. With 0 the
    // arguments are all leaves.
    QString Lista(int nProf)
    {
        static const char* const aEstadisticas[] = {"MEDIA", "SUMA", "XSUMA", "XMEDIA", "DESVTIP", "XDESVTIP",
                                                    "VARIANZA", "XVARIANZA", "MAXRANGO", "MINRANGO", "MAXINDEX",
                                                    "MININDEX", "REPETIDOS", "RANKING", "MAX", "MIN"};
        QString s = QString(aEstadisticas[rnd() % std::size(aEstadisticas)]) + "(";
        // From one to five arguments; k counts down and the last one, k = 1, gets no ";", as in
        // SUMA(N1;0;12).
        for (int k = 1 + int(rnd() % 5); k > 0; --k) s += Numero(nProf) + (k > 1 ? ";" : "");
        return s + ")";
    }
    // Both arguments come from the same pool, so they can be equal or in reverse order.
    QString Fecha()
    {
        static const char* const aFechas[] = {"P6", "F2", "\"1/2/2020\"", "\"31/1/2021\"", "\"1/3/2021\"", "N1"};
        static const char* const aHoras[] = {"H1", "\"10:30:15\"", "\"23:59:59\"", "N2"};
        static const char* const aFunciones[] = {"AÑOS", "MESES", "DIAS", "HORAS", "MINUTOS", "SEGUNDOS"};
        // The index decides the pool: 0 to 2 are the date functions and 3 to 5 the time ones. A
        // date function added to the table must go before HORAS and move the limit of 3 below.
        const int f = int(rnd() % std::size(aFunciones));
        const char* const* a = f < 3 ? aFechas : aHoras;
        const size_t n = f < 3 ? std::size(aFechas) : std::size(aHoras);
        return QString(aFunciones[f]) + "(" + a[rnd() % n] + ";" + a[rnd() % n] + ")";
    }
    QString Texto(int nProf = 1)
    {
        // Among the leaves are the empty text, wildcards, numbers written with comma and with
        // point, and characters outside ASCII, which need this source read as UTF-8.
        static const char* const aHojas[] = {"P5", "T2", "'abc'", "'a*c'", "'a?c'", "''", "'x y'", "'2,5'", "'2.5'",
                                             "'ñandú €'", "'*'"};
        if (nProf <= 0 || rnd() % 2 == 0) return aHojas[rnd() % std::size(aHojas)];
        // Positions come from {i} and {j} independently, so a range can run backwards or go past
        // the text: SUBSTR('abc';4_-1).
        static const char* const aPlantillas[] = {"CADENA({a})", "INSTOSTR({a})", "FLOATTOSTR({a})",
                                                  "SUBSTR({s};{i})", "SUBSTR({s};{i}_{j})"};
        return Rellena(aPlantillas[rnd() % std::size(aPlantillas)], nProf - 1);
    }
    // Two draws in three are simple conditions even with depth left, which favours the table of
    // forms over nested Y, O and NO.
    QString Condicion(int nProf = 2)
    {
        static const char* const aComp[] = {"=", "<>", "<", "<=", ">", ">="};
        if (nProf <= 0 || rnd() % 3 != 0) {
            static const char* const aPlantillas[] = {
                "{a}{op}{b}", "{s}{op}{s}", "P5={s}", "T2='a'_'c'", "P1=1_3", "N1=0.5_7.25", "P3=(1;3)", "V1=(2;4)",
                "P3=1_3", "V1=2", "P3=(1;2)", "P1=(1;2;3)", "N1=&", "N1=-", "N1=*", "P1=&", "P3=-", "B",
                "SUBCADENA({s};{s})", "REGEXP({s};'^a')", "MENCIONES(P3)={i}", "CARACTERES(P5)>{i}",
                "CUOTA(P1=1)={i}", "CUOTATEORICA(P1=1)<0", "NIF(P5)", "NIE(T2)", "INDEFINIDA(N1)",
                "P5=*", "P5=&", "P1={i}", "N2={a}"};
            // Operands get a depth of 1 even when nProf is 0, so a simple condition can still hold
            // a call, as in ABS(N1)<=2.5. Rellena does not know {op}, so it is replaced
            // afterwards.
            return Rellena(aPlantillas[rnd() % std::size(aPlantillas)], 1).replace("{op}", aComp[rnd() % std::size(aComp)]);
        }
        switch (rnd() % 3) {
        case 0: return "NO " + Condicion(nProf - 1);
        case 1: return "(" + Condicion(nProf - 1) + " Y " + Condicion(nProf - 1) + ")";
        default: return "(" + Condicion(nProf - 1) + " O " + Condicion(nProf - 1) + ")";
        }
    }
    QString Programa()
    {
        // Whole statements returned as they stand, without Rellena: a placeholder added here would
        // reach the compiler unfilled.
        static const char* const aOtras[] = {
            "RESULT:=LAST(P1);", "RESULT:=VALOR.MEDIA(N1);", "RESULT:=VALOR.SUMA(N1);", "RESULT:=VALOR.MAX(N1);",
            "RESULT:=VALOR.MIN(N1);", "RESULT:=VALOR.DESVTIP(N1);", "RESULT:=VALOR.VARI(N1);",
            "RESULT:=VALOR.Z(N1);", "RESULT:=COND.MEDIA(N1;'P2=1');", "RESULT:=COND.SUMA(N1;'P2=1');",
            "RESULT:=COND.MAX(N1;'P2=1');", "RESULT:=COND.MIN(N1;'P2=1');", "RESULT:=COND.DESVTIP(N1;'P2=1');",
            "RESULT:=COND.VARI(N1;'P2=1');", "RESULT:=EXECNUM['f'];", "P5:=EXECTXT['f'];", "RESULT:=EXECMUL['f']=1;",
            "P5:=VALOR.MD5(P5);", "RESULT:=CALCULAR.EDAD(P6;F2);", "RESULT:=MENCIONES(V1);", "RESULT:=CARACTERES(T2);",
            "RESULT:=LAST(P3);", "RESULT:=LAST(V1);", "RESULT:=-N1;", "RESULT:=-(N1+1);"};
        // 8 and 9 have no case of their own and fall to default, so conditions assigned to RESULT
        // get two draws in thirteen and the other kinds one each. Lista(0) keeps to leaves, while
        // Lista(1) can nest calls.
        switch (rnd() % 13) {
        case 10: return "RESULT:=" + Lista(1) + ";";
        case 11: return "N2:=" + Fecha() + ";";
        case 12: return "RESULT:=" + Lista(0) + ";";
        case 0: return aOtras[rnd() % std::size(aOtras)];
        case 1: return "P5:=" + Texto(2) + ";";
        case 2: return "T2:=" + Texto(2) + ";";
        case 3: return "N2:=" + Numero(3) + ";";
        case 4: return "P1:=" + Numero(2) + ";";
        case 5: return "B:=" + Condicion(2) + ";";
        case 6: return "REG_ACT:=" + Condicion(2) + ";";
        case 7: return "RESULT:=" + Numero(3) + ";";
        default: return "RESULT:=" + Condicion(3) + ";";
        }
    }

private:
    // Turns a template into finished text, working on its own copy of s. What the generators hand
    // back holds no placeholders, so one pass per mark is enough.
    QString Rellena(QString s, int nProf)
    {
        static const char* const aEnteros[] = {"0", "1", "2", "3", "4", "6", "-1"};
        static const char* const aTextoNumero[] = {"STRTOINT({s})", "STRTOFLOAT({s})", "CARACTERES(P5)",
                                                   "MENCIONES(P3)", "LAST(N1)", "CUOTA(P1=1)"};
        // Each placeholder gets its own draw.
        const auto cambia = [&](const QString& sMarca, auto&& valor) {
            // In MAX({a};{b}) the mark {a} is at 4; N1 replaces it and the search goes on from 6,
            // past the inserted text. Later, 12 for {b} gives MAX(N1;12).
            for (qsizetype p = s.indexOf(sMarca); p >= 0; p = s.indexOf(sMarca, p)) {
                const QString v = valor();
                s.replace(p, sMarca.size(), v);
                p += v.size();
            }
        };
        // The chosen conversion has an {s} of its own, so it goes through Rellena before being
        // inserted.
        cambia("{t2n}", [&] { return Rellena(aTextoNumero[rnd() % std::size(aTextoNumero)], nProf); });
        cambia("{a}", [&] { return Numero(nProf); });
        cambia("{b}", [&] { return Numero(nProf); });
        cambia("{i}", [&] { return QString(aEnteros[rnd() % std::size(aEnteros)]); });
        cambia("{j}", [&] { return QString(aEnteros[rnd() % std::size(aEnteros)]); });
        cambia("{s}", [&] { return Texto(nProf); });
        cambia("{c}", [&] { return Condicion(nProf); });
        cambia("{l}", [&] { return Lista(nProf); });
        cambia("{f}", [&] { return Fecha(); });
        cambia("{m}", [&] { return QString("SUMA(P1;(P2=1))"); });
        return s;
    }
    std::mt19937& rnd;
};
