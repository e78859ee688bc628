#pragma once
// The quota designer's working copy without any widget: the quota rows and
// the deleted rows, their own groups, generation from coded fields, the
// commit to the study's quota store, deleting (by selection or pattern),
// restoring, the clipboard texts and the export sheet.
#include "editing/AlmacenCuotas.h"
#include "platform/CeldasGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TGruposCuotas;

struct TRegCuota {
    QString sCond;
    QString sDesc;
    QString sSQLCuota;
    QString sSQLTabAux;
    int nTipo = 0;      // 0 "Online", 1 "Tarvik", 2 "General"
    int nSistema = 0;   // 0 "De campo", 1 "De sistema"
    int nGrp = 0;
};

class TDisenoCuotas {
public:
    TDisenoCuotas();
    ~TDisenoCuotas();

    std::vector<std::unique_ptr<TRegCuota>> ListaRegCuotas;
    std::vector<std::unique_ptr<TRegCuota>> ListaRegCuotasElim;
    std::vector<std::unique_ptr<TGruposCuotas>> ListaGrpCuotas;
    QStringList slVars;
    QString sCaption;   // titles the messages

    static QString TextoTipo(int nTipo);
    static QString TextoSistema(int nSistema);
    // Registered fields from number 13 with codes, not multiple, not of an
    // item table and without a code link.
    static QList<int> VariablesElegibles();
    static QStringList NombresElegibles();

    void CargaRegCuotas();
    void AgrupaRegCuotas();
    // The lines of the combination list: each group's key, " (Sistema)" for a system group.
    QStringList Combinaciones() const;

    // Rows for the fields named (in list order); the size question only
    // with fPreguntar. The number of rows added; -1 when refused or stopped.
    int GenerarCuotas(const QStringList& slSeleccion, bool fCombinadas, int nTipo, int nSistema, bool fPreguntar);
    static int NumCombinaciones(const QStringList& slSeleccion);
    static QString DameDescripCondicion(const QString& sCondicion);

    // The commit; on a bad condition nFilaMala is its 0-based row and the store is untouched.
    bool AplicarCuotas(int& nFilaMala);

    // Quota rows nPrimera .. nUltima (0-based, clamped) become deleted rows.
    void EliminarCuotas(int nPrimera, int nUltima);
    void DepuraCuotasBorradas();
    // Deleted rows nPrimera .. nUltima go back to the quota rows.
    void RevertirCuotas(int nPrimera, int nUltima);
    // The pattern's terms, or false (with the warning shown) at a bad term.
    static bool LeerPatron(const QString& sTexto, QList<TTerminoCuota>& terminos, const QString& sCaption);
    // Removes the rows the pattern matches; their number.
    int EliminarConComodines(const QList<TTerminoCuota>& patron);

    // Clipboard texts: the rows of page nPagina (0 definition, 1 information,
    // 2 deleted), the combination lines, the deleted conditions.
    QString CopiaFilas(int nPagina, int nPrimera, int nUltima) const;
    static QString CopiaLineas(const QStringList& lineas);
    QString CopiaBorradas() const;
    // Pasted text cut at control characters, each line trimmed.
    static QStringList LineasPegadas(const QString& sTexto);
    // Rebuilds the rows from combination lines; false (rows deleted) at a name not offered.
    bool Regenerar(const QStringList& lineas, int nTipo);
    // Deletes the first row of each condition.
    void ProcesarBorrados(const QStringList& condiciones);

    // The export sheet: header, one row per quota, one empty row.
    TCeldasGrid HojaExportacion() const;
    // The export: the sheet, the save dialog, the question before replacing,
    // the workbook and its message. True when a workbook was written.
    bool GuardarDiseno();
};
