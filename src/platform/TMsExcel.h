#pragma once
// The workbook wrapper: the operations the exports and imports call, over a
// workbook in memory and its files; no spreadsheet program is started.
#include "platform/LibroExcel.h"

#include <QString>

class TCeldasGrid;

class TMsExcel {
public:
    TLibroExcel Libros;          // the current workbook
    THojaLibro* Hoja = nullptr;  // its current sheet
    bool Conectado = true;       // nothing to start
    QString sNomDoc;             // name of the workbook last opened or saved
    QString sError;              // the reason of the last failed operation

    void NuevoDoc();
    void NuevaHoja();
    // By content: .xlsx, .xls or delimited text; false with sError.
    bool AbrirDoc(const QString& sNom);
    // Always the Open XML workbook: kind 1 (97-2003) too gets it, under
    // ".xlsx"; a name without extension gets ".xlsx". False with sError, the
    // target then as it was.
    bool GuardarDoc(const QString& sNom, int ntip);
    // A temporary copy opened with the desktop's program.
    bool Mostrar();
    void Ocultar() {}
    void Cerrar();

    // Row nI and column nJ, 1-based. A cell of a text-formatted line keeps
    // its text; another is a number when it reads back the same. False for a
    // text longer than a cell holds.
    bool InsStr(int nI, int nJ, const QString& sCad);
    void InsTitulo(const QString& sCad);
    void InsSubTitulo(const QString&) {}
    // The whole store into the current sheet: headings bold and as text,
    // fitted columns (at most 50, then wrapped), right-aligned from the
    // second, frozen panes. False, with a warning and nothing written, when a
    // text is longer than a cell holds.
    bool ExportarTabla(const TCeldasGrid& grid);

    // The sheets as the importers read them: 1-based.
    int NumHojas() const { return int(Libros.hojas.size()); }
    THojaLibro& Sheets(int n) { return *Libros.hojas[size_t(n - 1)]; }
    void Activate(int n) { Hoja = Libros.hojas[size_t(n - 1)].get(); }

    static constexpr int nMaxTextoCelda = 32767;
};

QString LimpiarNombreHoja(const QString& sTitulo);
// The name a workbook is written under: a missing extension becomes
// ".xlsx", ".xls" too; another is kept.
QString NombreLibroXlsx(const QString& sNom);
