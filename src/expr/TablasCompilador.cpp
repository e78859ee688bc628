#include "expr/TablasCompilador.h"

#include "common/Traduccion.h"

#include <QCoreApplication>

#include <initializer_list>
#include <iterator>

// Keyword kinds are unscoped enumerators, so the table reads like the list it is.
const std::array<TPalabraClaveDef, nNumPalabrasClave> aPalabrasClave = {{
    {"ABS", abssim, upFuncion},                     // 1
    {"ACUMULADO", acusim, upFuncion},               // 2
    {"AÑOS", anyosim, upFuncion},                   // 3
    {"AND", opysim, upOperador},                    // 4
    {"ARRAY", arraysim, upSinRegla},                // 5
    {"BEGIN", beginsim, upSinRegla},                // 6
    {"BOOLEAN", booleansim, upSinRegla},            // 7
    {"CONST", constsim, upSinRegla},                // 8
    {"CAMBIA.ESCALA", cambescsim, upFuncion},       // 9
    {"CADENA", tipcadsim, upFuncion},               // 10
    {"CARACTERES", caracteressim, upFuncion},       // 11
    {"COND.MEDIA", condmediasim, upFuncion},        // 12
    {"COND.SUMA", condsumasim, upFuncion},          // 13
    {"COND.MAX", condmaxsim, upFuncion},            // 14
    {"COND.MIN", condminsim, upFuncion},            // 15
    {"COND.DESVTIP", conddesvsim, upFuncion},       // 16
    {"COND.VARI", condvarisim, upFuncion},          // 17
    {"CUOTA", cuotarealsim, upFuncion},             // 18
    {"CUOTATEORICA", cuotateoricasim, upFuncion},   // 19
    {"DIV", divsim, upOperador},                    // 20
    {"DIAS", diasim, upFuncion},                    // 21
    {"DESVTIP", desvsim, upFuncion},                // 22
    {"DO", dosim, upSinRegla},                      // 23
    {"DOWNTO", downtosim, upSinRegla},              // 24
    {"CALCULAR.EDAD", edadsim, upFuncion},          // 25
    {"ELSE", elsesim, upSinRegla},                  // 26
    {"END", endsim, upSinRegla},                    // 27
    {"EXPON", expsim, upFuncion},                   // 28
    {"EXECMUL", execmulsim, upFuncion},             // 29
    {"EXECNUM", execnumsim, upFuncion},             // 30
    {"EXECTXT", exectxtsim, upFuncion},             // 31
    {"FALSE", falso, upConstante},                  // 32
    {"FLOATTOSTR", flotostrsim, upFuncion},         // 33
    {"FOR", forsim, upSinRegla},                    // 34
    {"FUNCTION", functionsim, upSinRegla},          // 35
    {"GRUPOS", grupossim, upFuncion},               // 36
    {"HORAS", horasim, upFuncion},                  // 37
    {"IF", ifsim, upSinRegla},                      // 38
    {"INTEGER", integersim, upSinRegla},            // 39
    {"INDEFINIDA", indefsim, upFuncion},            // 40
    {"INSTOSTR", inttostrsim, upFuncion},           // 41
    {"LN", lnsim, upFuncion},                       // 42
    {"LAST", lastsim, upFuncion},                   // 43
    {"LOG", logsim, upFuncion},                     // 44
    {"MAXRANGO", maxransim, upFuncion},             // 45
    {"MAXINDEX", maxindexsim, upFuncion},           // 46
    {"MAX", maxsim, upFuncion},                     // 47
    {"MEDIA", mediasim, upFuncion},                 // 48
    {"MESES", mesesim, upFuncion},                  // 49
    {"MENCIONES", menciosim, upFuncion},            // 50
    {"MININDEX", minindexsim, upFuncion},           // 51
    {"MINUTOS", minutosim, upFuncion},              // 52
    {"MINRANGO", minransim, upFuncion},             // 53
    {"MIN", minsim, upFuncion},                     // 54
    {"NIE", niesim, upFuncion},                     // 55
    {"NIF", nifsim, upFuncion},                     // 56
    {"NOT", opnosim, upOperador},                   // 57
    {"NO", opnosim, upOperador},                    // 58
    {"NUMALEATORIO", randomsim, upFuncion},         // 59
    {"NUMERAR", numerarsim, upFuncion},             // 60
    {"OF", ofsim, upSinRegla},                      // 61
    {"OR", oposim, upOperador},                     // 62
    {"O", oposim, upOperador},                      // 63
    {"POWER", powersim, upFuncion},                 // 64
    {"PROCEDURE", proceduresim, upSinRegla},        // 65
    {"PROGRAM", programsim, upSinRegla},            // 66
    {"READ", readsim, upSinRegla},                  // 67
    {"REGEXP", regexpsim, upFuncion},               // 68
    {"RAIZ.C", raizcsim, upFuncion},                // 69
    {"RAIZ.N", raiznsim, upFuncion},                // 70
    {"RANKING", rankingsim, upFuncion},             // 71
    {"REAL", realsim, upSinRegla},                  // 72
    {"REPETIDOS", repetidossim, upFuncion},         // 73
    {"REDONDEA", redonsim, upFuncion},              // 74
    {"REPEAT", repeatsim, upSinRegla},              // 75
    {"RECORD", recordsim, upSinRegla},              // 76
    {"ROUND", roundsim, upFuncion},                 // 77
    {"SEGUNDOS", segundosim, upFuncion},            // 78
    {"SUBCADENA", subcadsim, upFuncion},            // 79
    {"SUBSTR", substrsim, upFuncion},               // 80
    {"SUMA", sumasim, upFuncion},                   // 81
    {"STRTOINT", strtointsim, upFuncion},           // 82
    {"STRTOFLOAT", strtoflosim, upFuncion},         // 83
    {"THEN", thensim, upSinRegla},                  // 84
    {"TO", tosim, upSinRegla},                      // 85
    {"TRUE", verdadero, upConstante},               // 86
    {"TRUNCA", truncsim, upFuncion},                // 87
    {"UNTIL", untilsim, upSinRegla},                // 88
    {"VARIANZA", varisim, upFuncion},               // 89
    {"VAR", varsim, upSinRegla},                    // 90
    {"VALOR.MEDIA", valmediasim, upFuncion},        // 91
    {"VALOR.SUMA", valsumasim, upFuncion},          // 92
    {"VALOR.MAX", valmaxsim, upFuncion},            // 93
    {"VALOR.MIN", valminsim, upFuncion},            // 94
    {"VALOR.DESVTIP", valdesvsim, upFuncion},       // 95
    {"VALOR.VARI", valvarisim, upFuncion},          // 96
    {"VALOR.Z", valorzsim, upFuncion},              // 97
    {"VALOR.MD5", md5sim, upFuncion},               // 98
    {"WHILE", whilesim, upSinRegla},                // 99
    {"WRITE", writesim, upSinRegla},                // 100
    {"XSUMA", xsumasim, upFuncion},                 // 101
    {"XMEDIA", xmediasim, upFuncion},               // 102
    {"XDESVTIP", xdesvsim, upFuncion},              // 103
    {"XVARIANZA", xvarisim, upFuncion},             // 104
    {"Y", opysim, upOperador},                      // 105
}};

namespace {

const char* const aNombresSimbolos[] = {
#define VORLITH_SIMBOLO(nombre) #nombre,
    VORLITH_SIMBOLOS(VORLITH_SIMBOLO)
#undef VORLITH_SIMBOLO
};
static_assert(std::size(aNombresSimbolos) == nNumSimbolos);

// Message n at index n - 1; an entry without a text of its own reads as its number.
const char* const aTextosMensajes[nNumMensajes] = {
    QT_TRANSLATE_NOOP("vorlith", "Atención, la longitud del identificador excesiva"),
    QT_TRANSLATE_NOOP("vorlith", "Atención, el número entero demasiado grande"),
    QT_TRANSLATE_NOOP("vorlith", "Atención, existe un carácter ilegal"),
    QT_TRANSLATE_NOOP("vorlith", "Ha de empezar con program."),
    QT_TRANSLATE_NOOP("vorlith", "Nombre del programa esperado o no válido."),
    QT_TRANSLATE_NOOP("vorlith", "Punto y coma esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Punto de final de programa esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Hay texto después del código"),
    QT_TRANSLATE_NOOP("vorlith", "Palabra de comienzo de bloque esperada."),
    QT_TRANSLATE_NOOP("vorlith", "Palabra de comienzo de bloque esperada. Excepto const."),
    QT_TRANSLATE_NOOP("vorlith", "Begin o cabecera de subrutina esperada."),
    QT_TRANSLATE_NOOP("vorlith", "Begin esperado"),
    QT_TRANSLATE_NOOP("vorlith", "End o punto y coma esperado"),
    QT_TRANSLATE_NOOP("vorlith", "Identificador de constante esperado o no válido."),
    QT_TRANSLATE_NOOP("vorlith", "Igual en asignacion de valor a una constante esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Punto y coma esperado después de una constante."),
    QT_TRANSLATE_NOOP("vorlith", "Valor esperado para una constante."),
    QT_TRANSLATE_NOOP("vorlith", "Identificador de variables esperado o no válido."),
    QT_TRANSLATE_NOOP("vorlith", "Dos puntos en definición de variables esperados."),
    QT_TRANSLATE_NOOP("vorlith", "Punto y coma en definición de variables esperados."),
    QT_TRANSLATE_NOOP("vorlith", "Definición de variable esperada o no válida."),
    QT_TRANSLATE_NOOP("vorlith", "Corchete abierto esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Corchete cerrado o coma esperados."),
    QT_TRANSLATE_NOOP("vorlith", "Of en definición de array esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Tipo estandar de datos esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Límite inferior en array esperado o no válido."),
    QT_TRANSLATE_NOOP("vorlith", "Punto punto en array esperado o no válido."),
    QT_TRANSLATE_NOOP("vorlith", "Límite superior en array esperado o no válido."),
    QT_TRANSLATE_NOOP("vorlith", "Palabra function o procedure esperado o no válido."),
    QT_TRANSLATE_NOOP("vorlith", "Nombre de procedimiento esperado o no válido."),
    QT_TRANSLATE_NOOP("vorlith", "Dos puntos en definición de función esperados."),
    QT_TRANSLATE_NOOP("vorlith", "Punto y coma al final de definición de procedimiento o función esperados."),
    QT_TRANSLATE_NOOP("vorlith", "Punto y coma al final de procedimiento o función esperados."),
    QT_TRANSLATE_NOOP("vorlith", "Paréntesis abierto en procedimiento o función esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Paréntesis cerrado en procedimiento o función esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Dos puntos en parametros esperados."),
    QT_TRANSLATE_NOOP("vorlith", "Error en expresión aritmética o lógica."),
    QT_TRANSLATE_NOOP("vorlith", "Error en expresión simple."),
    QT_TRANSLATE_NOOP("vorlith", "Error en un término de un producto o una división."),
    QT_TRANSLATE_NOOP("vorlith", "Factor esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Cierre Paréntesis en al final de expresión esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Error en RESTO FACTOR."),
    QT_TRANSLATE_NOOP("vorlith", "Corchete cerrado en componente de vector esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Operador relacional esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Operador de suma aritmética o lógica esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Operador de producto aritmético o lógico esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Signo esperado."),
    QT_TRANSLATE_NOOP("vorlith", "Expresión esperada"),
    nullptr,   // 49
    QT_TRANSLATE_NOOP("vorlith", "Instrucción esperada"),
    QT_TRANSLATE_NOOP("vorlith", "Caracter inesperado"),
    QT_TRANSLATE_NOOP("vorlith", "End esperado"),
    QT_TRANSLATE_NOOP("vorlith", "Asignación esperada"),
    QT_TRANSLATE_NOOP("vorlith", "Paréntesis abierto esperado"),
    QT_TRANSLATE_NOOP("vorlith", "Paréntesis cerrado esperado"),
    QT_TRANSLATE_NOOP("vorlith", "Coma esperada"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba read o write"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba ( en read o write"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba un identificador"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba ) en read o write"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba un IF"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba un THEN"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba un ELSE"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba un WHILE"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba un DO"),
    QT_TRANSLATE_NOOP("vorlith", "Error al salir de TERMINO"),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba \":=\", \"[\", \"(\", \"END\", \"ELSE\" o \";\""),
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba operador relacional y siguientes de EXPRESION."),
    nullptr,   // 69
    QT_TRANSLATE_NOOP("vorlith", "Los límites de un array tienen que ser enteros."),
    QT_TRANSLATE_NOOP("vorlith", "El límite superior tiene que ser mayor que el inferior."),
    QT_TRANSLATE_NOOP("vorlith", "Identificador no definido."),
    QT_TRANSLATE_NOOP("vorlith", "Error de tipos en INST_SIMPLE."),
    QT_TRANSLATE_NOOP("vorlith", "Error de tipo en uno de los parámetros de una función o procedimiento"),
    QT_TRANSLATE_NOOP("vorlith", "Sobran parametros en la llamada a una función o procedimiento."),
    QT_TRANSLATE_NOOP("vorlith", "Faltan parametros en la llamada a una función o procedimiento."),
    QT_TRANSLATE_NOOP("vorlith", "El indice de un array debe ser entero."),
    QT_TRANSLATE_NOOP("vorlith", "El identificador no es ni una función ni un procedimiento."),
    QT_TRANSLATE_NOOP("vorlith", "El identificador debe ser una array."),
    QT_TRANSLATE_NOOP("vorlith", "No se permiten arrays en un READ."),
    QT_TRANSLATE_NOOP("vorlith", "Faltan dimensiones en el array."),
    QT_TRANSLATE_NOOP("vorlith", "Sobran dimensiones en el array."),
    QT_TRANSLATE_NOOP("vorlith", "Los tipos en la expresion son diferentes."),
    QT_TRANSLATE_NOOP("vorlith", "Los tipos en la expresion simple son diferente."),
    QT_TRANSLATE_NOOP("vorlith", "Los tipos en el termino son diferentes."),
    QT_TRANSLATE_NOOP("vorlith", "No se puede hacer una division entera entre no enteros."),
    QT_TRANSLATE_NOOP("vorlith", "No se puede asignar valor a una constante."),
    QT_TRANSLATE_NOOP("vorlith", "Booleanos no permitidos en operaciones de E/S."),
    QT_TRANSLATE_NOOP("vorlith", "El valor de una función debe asignarse."),
    QT_TRANSLATE_NOOP("vorlith", "La expresion de un IF ha de ser booleana."),
    QT_TRANSLATE_NOOP("vorlith", "La expresion de un WHILE ha de ser booleana."),
    QT_TRANSLATE_NOOP("vorlith", "Identificador ya definido"),
    QT_TRANSLATE_NOOP("vorlith", "Los procedimientos no devuelven ningun valor."),
    QT_TRANSLATE_NOOP("vorlith", "La operacion AND solo admite booleanos."),
    QT_TRANSLATE_NOOP("vorlith", "La operacion OR solo admite booleanos."),
    QT_TRANSLATE_NOOP("vorlith", "Asignación de valor a una función no válida."),
    nullptr,   // 97
    nullptr,   // 98
    nullptr,   // 99
    QT_TRANSLATE_NOOP("vorlith", "Se esperaba un ; en listas de expresiones"),
    QT_TRANSLATE_NOOP("vorlith", "No pueden haber listas de expresiones anidadas"),
    QT_TRANSLATE_NOOP("vorlith", "No se puede aplicar el operador !=, ==, <=, >=, >, <"),
    QT_TRANSLATE_NOOP("vorlith", "No se pueden comparar 2 listas de expresiones"),
    QT_TRANSLATE_NOOP("vorlith", "El intervalo es incorrecto"),
    QT_TRANSLATE_NOOP("vorlith", "No pueden compararse dos intervalos"),
    QT_TRANSLATE_NOOP("vorlith", "Sólo pueden compararse con los intervalos por igualdad"),
    QT_TRANSLATE_NOOP("vorlith", "No pueden haber booleanos en una lista de expresiones"),
    QT_TRANSLATE_NOOP("vorlith", "No se puede asignar un valor a una múltiple"),
    QT_TRANSLATE_NOOP("vorlith", "No se puede operar con variables múltiples"),
    QT_TRANSLATE_NOOP("vorlith", "No se puede operar con variables alfanuméricas"),
    QT_TRANSLATE_NOOP("vorlith", "No se pueden comparar una cadena con otros valores"),
    QT_TRANSLATE_NOOP("vorlith", "No puede operarse con valores vacíos"),
    nullptr,   // 113
    nullptr,   // 114
    nullptr,   // 115
};

// The placeholders between "<" and ">" are translated when the list is built.
const char* const aPlantillas[nNumPlantillas] = {
    "ABS(<Exp. Arit.>)",
    "AÑOS(<Fecha>,<Fecha>)",
    "CAMBIA.ESCALA(<Var.>,<Máximo>)",
    "CARACTERES(<Var.>)",
    "CUOTA(<Cad. Car.>)",
    "CUOTATEORICA(<Cad. Car.>)",
    "DESVTIP(<Exp. Arit.>,...,<Exp. Arit.>)",
    "DIAS(<Fecha>,<Fecha>)",
    "CALCULAR.EDAD(<Fecha>,<Fecha>)",
    "EXPON(<Exp. Arit.>)",
    "EXECMUL[<Función diseñador>]",
    "EXECNUM[<Función diseñador>]",
    "EXECTXT[<Función diseñador>]",
    "HORAS(<Hora>,<Hora>)",
    "INDEFINIDA(<Var.>)",
    "LN(<Exp. Arit.>)",
    "LOG(<Exp. Arit.>)",
    "MAX(<Exp. Arit.>,...,<Exp. Arit.>)",
    "MAXINDEX(<Exp. Arit.>,...,<Exp. Arit.>)",
    "MAXRANGO(<Var.>,...,<Var.>)",
    "MEDIA(<Exp. Arit.>,...,<Exp. Arit.>)",
    "MENCIONES(<Var.>)",
    "MESES(<Fecha>,<Fecha>)",
    "MIN(<Exp. Arit.>,...,<Exp. Arit.>)",
    "MININDEX(<Exp. Arit.>,...,<Exp. Arit.>)",
    "MINRANGO(<Var.>,...,<Var.>)",
    "MINUTOS(<Hora>,<Hora>)",
    "NUMALEATORIO(<Exp. Arit.>)",
    "NUMERAR(<Máximo>)",
    "POWER(<Exp. Arit.>)",
    "RAIZ.C(<Exp. Arit.>)",
    "RAIZ.N(<Núm.>,<Exp. Arit.>)",
    "REDONDEA(<Exp. Arit.>,<Núm. Dec.>)",
    "REGEXP(<Var.>,<Cad. Car.>)",
    "ROUND(<Exp. Arit.>)",
    "SEGUNDOS(<Hora>,<Hora>)",
    "SUBCADENA(<Var.>,<Cad. Car.>)",
    "SUMA(<Exp. Arit.>,...,<Exp. Arit.>)",
    "TRUNCA(<Exp. Arit.>)",
    "VARIANZA(<Exp. Arit.>,...,<Exp. Arit.>)",
    "XDESVTIP(<Exp. Arit.>,...,<Exp. Arit.>)",
    "XMEDIA(<Exp. Arit.>,...,<Exp. Arit.>)",
    "XSUMA(<Exp. Arit.>,...,<Exp. Arit.>)",
    "RANKING(n;<Var.>,...,<Var.>)",
    "XVARIANZA(<Exp. Arit.>,...,<Exp. Arit.>)",
    "VALOR.MD5(<Var.>)",
};

TConjuntoSimbolos Conjunto(std::initializer_list<Simbolos> simbolos)
{
    TConjuntoSimbolos c;
    for (Simbolos s : simbolos) c.set(s);
    return c;
}

// Every token that can start a factor: operands, markers and the built-in functions.
TConjuntoSimbolos ConjuntoFactor()
{
    TConjuntoSimbolos c = Conjunto({abrepar, identificador, cadena, numero, intervalo, intervalocad, falso,
                                    verdadero, opnosim, multi, ampersand, vaciosim, guionsim, arrobasim,
                                    noconsim, vaciocadsim});
    for (const TPalabraClaveDef& p : aPalabrasClave)
        if (p.uso == upFuncion) c.set(p.sim);
    return c;
}

void LlenarConjuntosPrimeros(TTablasCompilador& t)
{
    auto& c = t.ConjuntosRecuperacion;
    for (int i = 33; i <= 65; ++i) c[i].reset();
    const TConjuntoSimbolos factor = ConjuntoFactor();
    const TConjuntoSimbolos expr = factor | Conjunto({abrecor, mas, menos});
    c[38] = Conjunto({identificador});
    c[47] = Conjunto({identificador, cadena});
    c[48] = Conjunto({abrecor, abrepar, asignacion});
    c[49] = Conjunto({abrepar});
    c[54] = c[55] = c[56] = c[57] = expr;
    c[58] = c[59] = factor;
    c[61] = Conjunto({falso, multi, numero, verdadero, intervalo, intervalocad, cadena, ampersand, vaciosim,
                      guionsim, noconsim, vaciocadsim});
    c[62] = Conjunto({distinto, igual, mayor, mayorig, menor, menorig, iigual, ddistinto});
    c[63] = c[65] = Conjunto({mas, menos});
    c[64] = Conjunto({divreal, divsim, multi});
}

void LlenarConjuntosSiguientes(TTablasCompilador& t)
{
    auto& c = t.ConjuntosRecuperacion;
    for (int i = 0; i <= 32; ++i) c[i].reset();
    c[5] = Conjunto({cierrapar, dospuntos});
    c[14] = c[15] = Conjunto({dolar, elsesim, endsim, puntocoma});
    c[16] = Conjunto({cierracor, cierrapar, coma, distinto, dosim, dolar, elsesim, endsim, igual, mas, mayor,
                      mayorig, menor, menorig, menos, oposim, opysim, puntocoma, thensim, iigual, ddistinto});
    c[26] = c[28] = c[16];
    c[21] = Conjunto({cierracor, cierrapar, coma, dosim, dolar, elsesim, endsim, oposim, puntocoma, thensim});
    c[22] = c[23] = c[21] | Conjunto({opysim});
    c[24] = c[16] & ~Conjunto({mas, menos});
    c[25] = c[16] | Conjunto({divreal, divsim, multi});
    c[29] = c[54];
    c[30] = c[31] = c[58];
    c[32] = c[63];
}

void LlenarMensajes(TTablasCompilador& t)
{
    t.MensajesError.clear();
    for (int n = 1; n <= nNumMensajes; ++n) {
        const char* sTexto = aTextosMensajes[n - 1];
        t.MensajesError.append(sTexto ? Tr(sTexto) : QString::number(n));
    }
}

int IndiceCubeta(QChar cLetra)
{
    const char16_t c = cLetra.unicode();
    return c >= u'A' && c <= u'Z' ? int(c - u'A') : -1;
}

void Anyadir(TTablasCompilador& t, const QString& texto, Simbolos simbolo)
{
    const int i = texto.isEmpty() ? -1 : IndiceCubeta(texto.at(0));
    if (i < 0) return;
    t.PalabrasClave[i].slTextos.append(texto);
    t.PalabrasClave[i].lSimbolos.append(simbolo);
}

void LlenarPalabrasClave(TTablasCompilador& t)
{
    for (TCubetaPalabras& cubeta : t.PalabrasClave) cubeta = TCubetaPalabras();
    for (const TPalabraClaveDef& p : aPalabrasClave) Anyadir(t, QString::fromUtf8(p.sTexto), p.sim);
}

// "<Fecha>" becomes "<" + the word in the interface language + ">".
QString TraducirMarcadores(const QString& sPlantilla)
{
    QString s;
    int i = 0;
    while (i < sPlantilla.size()) {
        const int nAbre = sPlantilla.indexOf(u'<', i);
        const int nCierra = nAbre < 0 ? -1 : sPlantilla.indexOf(u'>', nAbre);
        if (nCierra < 0) {
            s += sPlantilla.mid(i);
            break;
        }
        const QByteArray palabra = sPlantilla.mid(nAbre + 1, nCierra - nAbre - 1).toUtf8();
        s += sPlantilla.mid(i, nAbre + 1 - i) + Tr(palabra.constData()) + u'>';
        i = nCierra + 1;
    }
    return s;
}

void LlenarPlantillas(TTablasCompilador& t)
{
    QStringList sl;
    for (const char* sPlantilla : aPlantillas) sl.append(TraducirMarcadores(QString::fromUtf8(sPlantilla)));
    t.ListaPlantillas = sl;
}

struct TAlmacenTablas {
    TTablasCompilador t;
    TAlmacenTablas()
    {
        LlenarConjuntosPrimeros(t);
        LlenarConjuntosSiguientes(t);
        LlenarMensajes(t);
        LlenarPalabrasClave(t);
        LlenarPlantillas(t);
    }
};

TTablasCompilador& Almacen()
{
    static TAlmacenTablas almacen;
    return almacen.t;
}

}   // namespace

const char* NombreSimbolo(Simbolos s)
{
    return int(s) < nNumSimbolos ? aNombresSimbolos[s] : "?";
}

const TTablasCompilador& TablasCompilador() { return Almacen(); }

void AnyadePalabraClave(const QString& texto, Simbolos simbolo) { Anyadir(Almacen(), texto, simbolo); }
void IniPalabrasClave() { LlenarPalabrasClave(Almacen()); }
void IniConjuntosPrimeros() { LlenarConjuntosPrimeros(Almacen()); }
void IniConjuntosSiguientes() { LlenarConjuntosSiguientes(Almacen()); }
void IniMensajes() { LlenarMensajes(Almacen()); }
void PlantillasFunciones() { LlenarPlantillas(Almacen()); }

const TCubetaPalabras* CubetaPalabras(QChar cLetra)
{
    const int i = IndiceCubeta(cLetra);
    return i < 0 ? nullptr : &Almacen().PalabrasClave[i];
}

QString MensajeError(int n)
{
    const QStringList& sl = Almacen().MensajesError;
    return n >= 1 && n <= sl.size() ? sl.at(n - 1) : QString::number(n);
}

const TConjuntoSimbolos& ConjuntoRecuperacion(int n)
{
    static const TConjuntoSimbolos vacio;
    return n >= 0 && n < nNumConjuntos ? Almacen().ConjuntosRecuperacion[n] : vacio;
}
