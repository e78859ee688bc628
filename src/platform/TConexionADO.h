#pragma once
// A data source opened from an ADO connection string, over Qt SQL: its table
// names, and one table opened by name, read as text from the first record to
// the next. The ACE workbook string maps to the ODBC driver manager's
// workbook driver; tests inject an opener of their own.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QSqlQuery;

// The Qt SQL driver and database name a connection string opens.
struct TOrigenSQL {
    QString sDriver;     // "QODBC", "QSQLITE" ...
    QString sBase;       // the database name handed to the driver
};
// False when the string names no source it can open.
using TAbridorADO = std::function<bool(const QString& sCadena, TOrigenSQL& origen)>;
// An empty opener restores the default mapping (ODBC workbook driver).
void EstablecerAbridorADO(TAbridorADO f);
// The default mapping: "Data Source=<file>" of the ACE string → the ODBC
// workbook driver over that file, read-only.
bool OrigenODBCLibro(const QString& sCadena, TOrigenSQL& origen);
// "Data Source=" of a connection string; empty when absent.
QString FuenteDeCadena(const QString& sCadena);

class TConexionADO {
public:
    TConexionADO();
    ~TConexionADO();
    TConexionADO(const TConexionADO&) = delete;
    TConexionADO& operator=(const TConexionADO&) = delete;

    // Opens without a log-in prompt; false (closed) on any failure.
    bool Abrir(const QString& sCadena);
    void Cerrar();
    bool Conectada() const;
    QStringList NombresTablas() const;

    // The table by name, the name quoted as the driver quotes identifiers;
    // false (closed) when it cannot be read.
    bool AbrirTabla(const QString& sNombre);
    void CerrarTabla();
    bool TablaAbierta() const { return fTabla; }
    const QString& NombreTabla() const { return sTabla; }
    int RecordCount() const { return nRegistros; }
    const QStringList& Campos() const { return slCampos; }
    // From the first record to the next; Eof after the last.
    void First();
    void Next();
    bool Eof() const { return fEof; }
    QString Valor(int nCampo) const;

private:
    QString sConexion;
    bool fTabla = false, fEof = true;
    QString sTabla;
    int nRegistros = 0;
    QStringList slCampos;
    std::unique_ptr<QSqlQuery> consulta;
};
