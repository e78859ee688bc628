/*
 * Reads tables through Qt SQL from a source given as an ADO connection string. Abrir has the
 * installed TAbridorADO, or OrigenODBCLibro when there is none, turn the string into a driver and
 * database name, then opens a connection under its own name. AbrirTabla needs that connection and
 * leaves the cursor on the first row; Valor reads the current row and Next advances until fEof.
 * Opening a connection or table closes the previous one first.
 */
#include "platform/TConexionADO.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace {
TAbridorADO& Abridor()
{
    // Built on first call, so it can be set even during static initialisation elsewhere.
    static TAbridorADO f;
    return f;
}
std::atomic<int> nConexiones{0};

// The identifier between the driver's quote characters, each inner quote doubled.
QString IdentificadorCitado(const QSqlDriver* d, const QString& s)
{
    // Quoting a one-letter name reveals the driver's quote characters: three characters back means
    // one on each side, anything else falls back to double quotes. With those, a"b becomes "a""b".
    const QString sMuestra = d->escapeIdentifier(QStringLiteral("a"), QSqlDriver::TableName);
    const QChar ini = sMuestra.size() == 3 ? sMuestra[0] : QLatin1Char('"');
    const QChar fin = sMuestra.size() == 3 ? sMuestra[2] : QLatin1Char('"');
    QString r = s;
    r.replace(fin, QString(fin) + fin);
    if (ini != fin) r.replace(ini, QString(ini) + ini);
    return ini + r + fin;
}
}   // namespace

void EstablecerAbridorADO(TAbridorADO f) { Abridor() = std::move(f); }

QString FuenteDeCadena(const QString& sCadena)
{
    // The key must start the string or follow a semicolon: "Provider=P; Data Source = C:\x.xls
    // ;Mode=Read" gives "C:\x.xls".
    static const QRegularExpression re(QStringLiteral("(?:^|;)\\s*Data Source\\s*=([^;]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sCadena);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

bool OrigenODBCLibro(const QString& sCadena, TOrigenSQL& origen)
{
    const QString sFich = FuenteDeCadena(sCadena);
    // A closing brace in the path would end the DBQ={...} value early.
    if (sFich.isEmpty() || sFich.contains(QLatin1Char('}'))) return false;
    origen.sDriver = QStringLiteral("QODBC");
    origen.sBase = QStringLiteral("DRIVER={Microsoft Excel Driver (*.xls, *.xlsx, *.xlsm, *.xlsb)};DBQ={") + sFich +
                   QStringLiteral("};ReadOnly=1;");
    return true;
}

TConexionADO::TConexionADO() = default;
TConexionADO::~TConexionADO() { Cerrar(); }

bool TConexionADO::Abrir(const QString& sCadena)
{
    Cerrar();
    TOrigenSQL origen;
    const bool fOrigen = Abridor() ? Abridor()(sCadena, origen) : OrigenODBCLibro(sCadena, origen);
    if (!fOrigen || !QSqlDatabase::isDriverAvailable(origen.sDriver)) return false;
    const QString sNom = QStringLiteral("vorlith_ado_%1").arg(++nConexiones);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(origen.sDriver, sNom);
        db.setDatabaseName(origen.sBase);
        if (origen.sDriver == QLatin1String("QSQLITE")) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            // removeDatabase needs every handle to the connection gone, hence this reset and the
            // inner block.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(sNom);
            return false;
        }
    }
    sConexion = sNom;
    return true;
}

void TConexionADO::Cerrar()
{
    // The query goes before the connection it runs on.
    CerrarTabla();
    if (sConexion.isEmpty()) return;
    {
        QSqlDatabase db = QSqlDatabase::database(sConexion, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(sConexion);
    sConexion.clear();
}

bool TConexionADO::Conectada() const { return !sConexion.isEmpty(); }

QStringList TConexionADO::NombresTablas() const
{
    if (!Conectada()) return {};
    return QSqlDatabase::database(sConexion, false).tables(QSql::Tables);
}

bool TConexionADO::AbrirTabla(const QString& sNombre)
{
    CerrarTabla();
    if (!Conectada()) return false;
    QSqlDatabase db = QSqlDatabase::database(sConexion, false);
    const QString sId = IdentificadorCitado(db.driver(), sNombre);
    QSqlQuery cuenta(db);
    // Counted by a separate query, before any field is set, so a failure here leaves the table
    // closed.
    if (!cuenta.exec(QStringLiteral("SELECT COUNT(*) FROM ") + sId) || !cuenta.next()) return false;
    auto q = std::make_unique<QSqlQuery>(db);
    q->setForwardOnly(true);
    if (!q->exec(QStringLiteral("SELECT * FROM ") + sId)) return false;
    const QSqlRecord rec = q->record();
    slCampos.clear();
    for (int i = 0; i < rec.count(); ++i) slCampos << rec.fieldName(i);
    nRegistros = cuenta.value(0).toInt();
    consulta = std::move(q);
    sTabla = sNombre;
    fTabla = true;
    // An empty table is at its end at once.
    fEof = !consulta->next();
    return true;
}

void TConexionADO::CerrarTabla()
{
    consulta.reset();
    fTabla = false;
    fEof = true;
    sTabla.clear();
    nRegistros = 0;
    slCampos.clear();
}

void TConexionADO::First()
{
    if (!fTabla) return;
    // A forward-only query cannot step back, so past the first row it is executed again; failure
    // sets fEof.
    if (consulta->at() == 0) return;
    fEof = !(consulta->exec() && consulta->next());
}

void TConexionADO::Next()
{
    if (fTabla && !fEof) fEof = !consulta->next();
}

QString TConexionADO::Valor(int nCampo) const
{
    if (!fTabla || fEof) return QString();
    return consulta->value(nCampo).toString();
}
