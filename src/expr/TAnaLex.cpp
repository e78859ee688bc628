#include "expr/TAnaLex.h"

#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "expr/ValoresTipados.h"

#include <QDate>
#include <QStringView>
#include <QTime>

#include <array>
#include <cmath>

namespace {

bool EsDigito(QChar c) { return c >= u'0' && c <= u'9'; }

bool EsLetraAcentuada(QChar c) { return QStringView(u"ÀÁÈÉÍÑÒÓÚ").contains(c); }

// The characters that may follow a keyword without ending it.
bool EsCaracterPalabra(QChar c)
{
    return EsDigito(c) || (c >= u'A' && c <= u'Z') || c == u'_' || EsLetraAcentuada(c);
}

bool EsCaracterIdentificador(QChar c)
{
    return EsCaracterPalabra(c) || c == u'#' || c == u'$' || c == u'%' || c == u'&';
}

// Tokens written with one character, or with two where a second character
// completes the first; the longer form is listed first.
struct TSimboloFijo {
    char16_t c;
    char16_t cSegundo;   // 0: none
    Simbolos sim;
};
constexpr TSimboloFijo aSimbolosFijos[] = {
    {u'(', 0, abrepar},          {u')', 0, cierrapar},       {u'[', 0, abrecor},     {u']', 0, cierracor},
    {u',', 0, coma},             {u';', 0, puntocoma},       {u'*', 0, multi},       {u'/', 0, divreal},
    {u'@', 0, arrobasim},        {u'|', 0, vaciocadsim},     {u'.', u'.', puntopunto}, {u'.', 0, punto},
    {u':', u'=', asignacion},    {u':', 0, dospuntos},       {u'<', u'>', distinto}, {u'<', u'=', menorig},
    {u'<', 0, menor},            {u'>', u'=', mayorig},      {u'>', 0, mayor},       {u'=', u'=', iigual},
    {u'=', 0, igual},            {u'!', u'=', ddistinto},
};

bool EsCadenaVacia(const QString& s) { return s.isEmpty() || s == QLatin1String(" "); }

// Digits with at most one decimal separator of the regional format, after
// optional blanks and a sign; no thousands separators.
bool ConvierteNumero(QStringView s, double& dValor)
{
    const QChar cDecimal = FormatoRegional().DecimalSeparator;
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    QString sNormal;
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) sNormal += s[i++];
    bool fSeparador = false;
    int nDigitos = 0;
    for (; i < s.size(); ++i) {
        if (EsDigito(s[i])) {
            sNormal += s[i];
            ++nDigitos;
        } else if (s[i] == cDecimal && !fSeparador) {
            fSeparador = true;
            sNormal += u'.';
        } else {
            return false;
        }
    }
    if (nDigitos == 0) return false;
    bool fOk = false;
    const double d = sNormal.toDouble(&fOk);
    if (!fOk || !std::isfinite(d)) return false;
    dValor = d;
    return true;
}

// Whole when it rounds to itself as a 32-bit integer.
bool EsEntero(double d)
{
    return d >= -2147483648.0 && d <= 2147483647.0 && RedondearEntero(d) == d;
}

}   // namespace

bool TAnaLex::IniAlex(const QString& lineas)
{
    nCol = 1;
    nPosAnt = 0;
    nPosAct = 0;
    numerrores = 0;
    sCad = lineas;
    for (QChar& c : sCad)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    sMin = lineas;
    slErrores.clear();
    ident.clear();
    nLong = int(lineas.size());
    sim = vaciosim;
    fEsFecha = false;
    fEsHora = false;
    return true;
}

void TAnaLex::MenError(int nerror)
{
    ++numerrores;
    if (verbosidad)
        slErrores += Tr("Posición ") + QString::number(nCol) + u':' + MensajeError(nerror) + u'\r';
}

void TAnaLex::MenErrorTexto(const QString& sTexto)
{
    ++numerrores;
    if (verbosidad) slErrores += Tr("Posición ") + QString::number(nCol) + u':' + sTexto + u'\r';
}

QChar TAnaLex::Car(int nColumna) const
{
    return nColumna >= 1 && nColumna <= nLong ? sCad.at(nColumna - 1) : QChar();
}

void TAnaLex::SaltaBlancos(int& nColumna) const
{
    while (Car(nColumna) == u' ') ++nColumna;
}

TAnaLex::TEstadoLectura TAnaLex::Estado() const
{
    return {nCol,    numerrores, nPosAnt,   nPosSig, antsim, sim,  tiponum,  ident,
            ident1, slErrores,  sFecha,    sHora,   num,    num1, fEsFecha, fEsHora};
}

void TAnaLex::Restablecer(const TEstadoLectura& e)
{
    nCol = e.nCol;
    numerrores = e.numerrores;
    nPosAnt = e.nPosAnt;
    nPosSig = e.nPosSig;
    antsim = e.antsim;
    sim = e.sim;
    tiponum = e.tiponum;
    ident = e.ident;
    ident1 = e.ident1;
    slErrores = e.slErrores;
    sFecha = e.sFecha;
    sHora = e.sHora;
    num = e.num;
    num1 = e.num1;
    fEsFecha = e.fEsFecha;
    fEsHora = e.fEsHora;
}

void TAnaLex::Obtsym()
{
    antsim = sim;
    if (nCol > nLong) {
        sim = dolar;
        return;
    }
    while (nCol <= nLong && Car(nCol).unicode() <= 32) ++nCol;
    if (nCol > nLong) {
        sim = dolar;
        return;
    }
    // One comment; what follows its "}" starts the token, blanks included.
    if (Car(nCol) == u'{') {
        while (nCol <= nLong && Car(nCol) != u'}') ++nCol;
        ++nCol;
        if (nCol > nLong) {
            sim = dolar;
            return;
        }
    }
    nPosAnt = nPosAct + nCol - 1;

    LeeToken();
    ++nCol;
    nPosSig = nPosAct + nCol - 1;
}

// The token that starts at nCol; nCol ends on its last character.
void TAnaLex::LeeToken()
{
    if (LeeSimboloFijo()) return;
    const QChar c = Car(nCol);
    switch (c.unicode()) {
    case u'+': sim = antsim == abrepar || antsim == distinto || antsim == igual ? noconsim : mas; break;
    case u'_':
        ++nCol;
        num1 = LeeValorNumero(false);   // a '-' here is the bound's sign
        num = dValorMinimo;
        sim = intervalo;
        break;
    case u'"': LeeComillasDobles(); break;
    case u'\'': LeeComillasSimples(); break;
    case u'#':
    case u'$':
    case u'%':
    case u'&':
        LeeIdentificador();
        if (ident == QLatin1String("$"))
            sim = dolar;
        else if (ident == QLatin1String("&"))
            sim = ampersand;
        break;
    default:
        if (c == u'-' || EsDigito(c))
            LeeNumero();
        else if (c >= u'A' && c <= u'Z') {
            if (!BuscaPalabraClave()) LeeIdentificador();
        } else if (EsLetraAcentuada(c))
            LeeIdentificador();
        else
            MenError(3);   // the kind stays that of the previous token
        break;
    }
}

// A lone "!" is none of them: it is reported as an illegal character.
bool TAnaLex::LeeSimboloFijo()
{
    // Letters, digits and blanks start no fixed symbol: most tokens leave here.
    static const std::array<bool, 128> aInicios = [] {
        std::array<bool, 128> a{};
        for (const TSimboloFijo& f : aSimbolosFijos) a[f.c] = true;
        return a;
    }();
    const QChar c = Car(nCol);
    if (c.unicode() >= aInicios.size() || !aInicios[c.unicode()]) return false;
    const QChar cSig = Car(nCol + 1);
    for (const TSimboloFijo& f : aSimbolosFijos) {
        if (c != f.c || (f.cSegundo != 0 && cSig != f.cSegundo)) continue;
        sim = f.sim;
        if (f.cSegundo != 0) ++nCol;
        return true;
    }
    return false;
}

void TAnaLex::LeeIdentificador()
{
    int n = nCol;
    while (EsCaracterIdentificador(Car(n + 1))) ++n;
    ident = sCad.mid(nCol - 1, n - nCol + 1);
    sim = identificador;
    nCol = n;
}

bool TAnaLex::BuscaPalabraClave()
{
    const TCubetaPalabras* cubeta = CubetaPalabras(Car(nCol));
    if (!cubeta) return false;
    const QStringView r = QStringView(sCad).mid(nCol - 1);
    const auto primera = [&](qsizetype nDesde) {
        for (qsizetype i = nDesde; i < cubeta->slTextos.size(); ++i)
            if (r.startsWith(cubeta->slTextos.at(i))) return i;
        return qsizetype(-1);
    };
    qsizetype i = primera(0);
    // "CUOTA" would hide "CUOTATEORICA", registered after it.
    if (i >= 0 && cubeta->slTextos.at(i) == QLatin1String("CUOTA") && r.size() > 5 && r[5] == u'T')
        i = primera(i + 1);
    if (i < 0) return false;
    const QString& k = cubeta->slTextos.at(i);
    if (r.size() > k.size() && EsCaracterPalabra(r[k.size()])) return false;   // "NOTA" is a name
    sim = cubeta->lSimbolos.at(i);
    nCol += int(k.size()) - 1;
    return true;
}

void TAnaLex::LeeNumero()
{
    bool fNegativo = false;
    if (Car(nCol) == u'-') {
        if (fMirando) {   // SimboloTrasGuion follows a run of '-' itself
            nColGuion = nCol;
            sim = guionsim;
            return;
        }
        const Simbolos prev = sim;
        if (prev == identificador || prev == numero || prev == vaciosim) {
            sim = menos;
            return;
        }
        if (prev == distinto || prev == igual || prev == iigual || prev == ddistinto) {
            const Simbolos sig = SimboloTrasGuion();
            if (sig != abrepar && sig != identificador && sig != numero) {
                sim = guionsim;   // the "-" answer marker
                return;
            }
        }
        fNegativo = true;
        ++nCol;
    }
    num = LeeValorNumero(fNegativo);
    sim = numero;
    if (Car(nCol + 1) == u'_') {
        ++nCol;
        const double dInferior = num;
        const QChar c = Car(nCol + 1);
        if (c == u'-' || EsDigito(c)) {
            ++nCol;
            num1 = LeeValorNumero(false);   // a '-' here is the bound's sign
        } else {
            num1 = dValorMaximo;
        }
        num = dInferior;
        sim = intervalo;
    }
}

// The kind of the token after the '-' at nCol, read with the same previous
// kind and leaving no trace. A '-' there would look ahead in turn with that
// same kind, so a run of them takes the kind of the first other token.
Simbolos TAnaLex::SimboloTrasGuion()
{
    const TEstadoLectura guardado = Estado();
    fMirando = true;
    int nSiguiente = nCol + 1;
    do {
        nCol = nSiguiente;
        sim = guardado.sim;
        nColGuion = 0;
        Obtsym();
        nSiguiente = nColGuion + 1;
    } while (nColGuion > 0);
    const Simbolos sig = sim;
    fMirando = false;
    Restablecer(guardado);
    return sig;
}


// The character at nCol and every following ',', '.' or digit, converted with
// the regional decimal separator; nCol ends on its last character.
double TAnaLex::LeeValorNumero(bool fNegativo)
{
    const int nInicio = nCol;
    int nFin = nInicio > nLong ? nInicio - 1 : nInicio;
    while (nFin >= nInicio) {
        const QChar c = Car(nFin + 1);
        if (!(EsDigito(c) || c == u',' || c == u'.')) break;
        ++nFin;
    }
    double d = 0;
    if (!ConvierteNumero(QStringView(sCad).mid(nInicio - 1, nFin - nInicio + 1), d)) {
        MenError(2);
        d = 0;
    }
    if (fNegativo) d = -d;
    tiponum = EsEntero(d) ? integersim : realsim;
    nCol = nFin;
    return d;
}

// From nCol up to cCierre (or the end) out of the text as written; nCol ends on
// the closing character, or on the last character when there is none.
QString TAnaLex::CopiaCadena(QChar cCierre, bool& fCerrada)
{
    int n = nCol;
    while (n <= nLong && Car(n) != cCierre) ++n;
    const QString s = sMin.mid(nCol - 1, n - nCol);
    fCerrada = n <= nLong;
    nCol = fCerrada ? n : nLong;
    return s;
}

void TAnaLex::LeeComillasDobles()
{
    ++nCol;
    const int q = nCol;
    // A literal that is no date or time leaves the date flags as they were.
    const bool fFechaAntes = fEsFecha;
    const bool fHoraAntes = fEsHora;
    const QString sFechaAntes = sFecha;
    const QString sHoraAntes = sHora;
    int nFin = q;
    double dValor = 0;
    if (LeeFecha(nFin, dValor) && Car(nFin) == u'"') {
        num = dValor;
        sim = numero;
        tiponum = realsim;
        nCol = nFin;
        return;
    }
    fEsFecha = fFechaAntes;
    fEsHora = fHoraAntes;
    sFecha = sFechaAntes;
    sHora = sHoraAntes;

    nCol = q;
    bool fCerrada = false;
    ident = CopiaCadena(u'"', fCerrada);
    sim = EsCadenaVacia(ident) ? vaciosim : cadena;
    if (fCerrada && Car(nCol + 1) == u'_' && Car(nCol + 2) == u'"') {
        nCol += 3;
        ident1 = CopiaCadena(u'"', fCerrada);
        sim = intervalocad;
    }
}

void TAnaLex::LeeComillasSimples()
{
    ++nCol;
    bool fCerrada = false;
    ident = CopiaCadena(u'\'', fCerrada);
    sim = EsCadenaVacia(ident) ? vaciosim : cadena;
}

// A run of digits below 2,147,483,647; one that starts with "0" may not exceed 100,000.
bool TAnaLex::LeeEntero(int& nColumna, int& nValor) const
{
    int n = nColumna;
    if (!EsDigito(Car(n))) return false;
    const bool fCero = Car(n) == u'0';
    qint64 v = 0;
    for (; EsDigito(Car(n)); ++n)
        if (v < 2147483647) v = v * 10 + (Car(n).unicode() - u'0');
    if (v >= 2147483647 || (fCero && v > 100000)) return false;
    nValor = int(v);
    nColumna = n;
    return true;
}

// A field and the blanks after it.
bool TAnaLex::LeeCampo(int& nColumna, int& nValor) const
{
    if (!LeeEntero(nColumna, nValor)) return false;
    SaltaBlancos(nColumna);
    return true;
}

bool TAnaLex::LeeSeparador(int& nColumna, QChar cSeparador) const
{
    if (Car(nColumna) != cSeparador) return false;
    ++nColumna;
    return true;
}

// hours, blanks, ":" minutes, blanks [":" seconds, blanks], as a fraction of a day.
bool TAnaLex::LeeHora(int& nColumna, double& dValor)
{
    int n = nColumna;
    int nHora = 0;
    int nMin = 0;
    int nSeg = 0;
    if (!LeeCampo(n, nHora) || !LeeSeparador(n, u':') || !LeeCampo(n, nMin)) return false;
    if (LeeSeparador(n, u':') && !LeeCampo(n, nSeg)) return false;
    if (nHora > 23 || nMin > 59 || nSeg > 59) return false;
    dValor = CodificaHora(nHora, nMin, nSeg);
    fEsHora = true;
    sHora = QTime(nHora, nMin, nSeg).toString(FormatoRegional().LongTimeFormat);
    nColumna = n;
    return true;
}

// A time, or day "/" month "/" year with an optional time; blanks around the
// separators. Two-digit years below 50 are 20xx, from 50 on 19xx.
bool TAnaLex::LeeFecha(int& nColumna, double& dValor)
{
    int n = nColumna;
    if (LeeHora(n, dValor)) {
        nColumna = n;
        return true;
    }
    int nDia = 0;
    int nMes = 0;
    int nAnyo = 0;
    if (!LeeCampo(n, nDia) || !LeeSeparador(n, u'/')) return false;
    SaltaBlancos(n);
    if (!LeeCampo(n, nMes) || !LeeSeparador(n, u'/')) return false;
    SaltaBlancos(n);
    if (!LeeCampo(n, nAnyo)) return false;
    if (nAnyo < 50)
        nAnyo += 2000;
    else if (nAnyo < 100)
        nAnyo += 1900;
    if (nAnyo < 1 || nAnyo > 9999 || !QDate::isValid(nAnyo, nMes, nDia)) return false;
    double dHora = 0;
    int nTrasHora = n;
    if (LeeHora(nTrasHora, dHora)) n = nTrasHora;
    dValor = CodificaFecha(nAnyo, nMes, nDia) + dHora;
    fEsFecha = true;
    sFecha = QDate(nAnyo, nMes, nDia).toString(FormatoRegional().ShortDateFormat);
    nColumna = n;
    return true;
}
