#pragma once
// The vocabulary of the expression language, defined once as data: the token
// kinds, the keyword table the lexer searches, the numbered error messages, the
// token sets that steer the compiler's error recovery and the function-call
// templates that the expression assistants offer.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <bitset>
#include <cstdint>

// Token kinds, with their fixed ordinals (the order of this list).
#define VORLITH_SIMBOLOS(X) \
    X(abrecor) X(abrepar) X(arraysim) X(asignacion) X(beginsim) X(booleansim) X(cierracor) X(cierrapar) \
    X(coma) X(constsim) X(distinto) X(divreal) X(divsim) X(dosim) X(dospuntos) X(dolar) X(downtosim) \
    X(elsesim) X(endsim) X(falso) X(forsim) X(functionsim) X(identificador) X(ifsim) X(igual) \
    X(integersim) X(mas) X(mayor) X(mayorig) X(menor) X(menorig) X(menos) X(multi) X(numero) X(ofsim) \
    X(opnosim) X(oposim) X(opysim) X(proceduresim) X(programsim) X(punto) X(puntocoma) X(puntopunto) \
    X(readsim) X(realsim) X(recordsim) X(thensim) X(tosim) X(varsim) X(verdadero) X(whilesim) \
    X(writesim) X(repeatsim) X(untilsim) X(abssim) X(maxsim) X(roundsim) X(minsim) X(mediasim) \
    X(powersim) X(iigual) X(ddistinto) X(intervalo) X(intervalocad) X(cadena) X(ampersand) X(vaciosim) \
    X(guionsim) X(acusim) X(anyosim) X(diasim) X(mesesim) X(horasim) X(minutosim) X(segundosim) \
    X(desvsim) X(varisim) X(expsim) X(lnsim) X(logsim) X(randomsim) X(raizcsim) X(redonsim) X(raiznsim) \
    X(truncsim) X(valorzsim) X(cambescsim) X(indefsim) X(maxransim) X(minransim) X(menciosim) \
    X(caracteressim) X(tipcadsim) X(subcadsim) X(numerarsim) X(arrobasim) X(noconsim) X(grupossim) \
    X(sumasim) X(xsumasim) X(xmediasim) X(xdesvsim) X(xvarisim) X(valmediasim) X(valsumasim) \
    X(valmaxsim) X(valminsim) X(valdesvsim) X(valvarisim) X(condmediasim) X(condsumasim) X(condmaxsim) \
    X(condminsim) X(conddesvsim) X(condvarisim) X(vaciocadsim) X(lastsim) X(inttostrsim) X(strtointsim) \
    X(substrsim) X(flotostrsim) X(strtoflosim) X(maxindexsim) X(minindexsim) X(sumafechasim) \
    X(sumahorasim) X(extraefechasim) X(extraehorasim) X(crearfechasim) X(crearhorasim) X(rankingsim) \
    X(repetidossim) X(cuotarealsim) X(cuotateoricasim) X(edadsim) X(execnumsim) X(exectxtsim) X(md5sim) \
    X(execmulsim) X(regexpsim) X(nifsim) X(niesim)

enum Simbolos : uint8_t {
#define VORLITH_SIMBOLO(nombre) nombre,
    VORLITH_SIMBOLOS(VORLITH_SIMBOLO)
#undef VORLITH_SIMBOLO
};

inline constexpr int nNumSimbolos = int(niesim) + 1;   // 142

// The enumerator's own name ("abrepar"); "?" outside the range.
const char* NombreSimbolo(Simbolos s);

// What the compiler makes of a keyword's kind.
enum TUsoPalabra : uint8_t {
    upFuncion,     // a built-in function
    upOperador,    // Y, O, NO and DIV
    upConstante,   // TRUE and FALSE
    upSinRegla,    // a reserved word with no rule
};

struct TPalabraClaveDef {
    const char* sTexto;   // upper case, UTF-8
    Simbolos sim;
    TUsoPalabra uso;
};

inline constexpr int nNumPalabrasClave = 105;
inline constexpr int nNumMensajes = 115;
inline constexpr int nNumConjuntos = 66;
inline constexpr int nNumPlantillas = 46;

// The keywords in registration order: the lookup takes the first keyword of a
// letter's bucket that begins the text, so this order decides between them.
extern const std::array<TPalabraClaveDef, nNumPalabrasClave> aPalabrasClave;

using TConjuntoSimbolos = std::bitset<nNumSimbolos>;

// The keywords of one initial letter and their kinds, in registration order.
struct TCubetaPalabras {
    QStringList slTextos;
    QList<Simbolos> lSimbolos;
};

struct TTablasCompilador {
    std::array<TCubetaPalabras, 26> PalabrasClave;   // A to Z; an empty bucket has no keywords
    QStringList MensajesError;                       // message n at index n - 1
    std::array<TConjuntoSimbolos, nNumConjuntos> ConjuntosRecuperacion;
    QStringList ListaPlantillas;
};

// The tables, built on first use in start-up order (recovery sets, messages,
// keywords, templates).
const TTablasCompilador& TablasCompilador();

void AnyadePalabraClave(const QString& texto, Simbolos simbolo);
void IniPalabrasClave();        // empties the buckets and registers the 105 keywords
void IniConjuntosPrimeros();    // start sets 33 to 65
void IniConjuntosSiguientes();  // recovery sets 0 to 32; some copy start sets
void IniMensajes();             // message texts, translated now
void PlantillasFunciones();     // rebuilds the templates in the interface language

// The bucket of the keywords that begin with the ASCII capital cLetra; null for
// any other character.
const TCubetaPalabras* CubetaPalabras(QChar cLetra);
// Message n (1 to 115); its number as text outside that range.
QString MensajeError(int n);
const TConjuntoSimbolos& ConjuntoRecuperacion(int n);
