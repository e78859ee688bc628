#pragma once
// The variables tool's grids as bare cell stores, loaded from a small study
// with a study folder: P1 (coded, codes 1 and 2), P2 (multiple, 1 and 2), P3
// (text), N (metric), FECHA (date), every field with a style.
#include "EntornoHerramientas.h"
#include "TestSupport.h"
#include "dialogs/bulk/AplicarInsCod.h"
#include "model/EstudioActual.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class EntornoInsCod : public EntornoHerramientas {
protected:
    void SetUp() override
    {
        EntornoHerramientas::SetUp();
        sCarpeta = carpeta.Ruta() + U("estudios/PRU/");
        QDir().mkpath(sCarpeta);
        gEdicion.sDirEstudio = sCarpeta;
        Est().sCodigo = U("PRU");
        if (!fCampos) return;
        Campo("P1");
        Codigos("P1", 2);
        Campo("P2", tvMul);
        Codigos("P2", 2);
        Campo("P3", tvAlf);
        Campo("N", tvNumMet);
        Campo("FECHA", tvFec);
    }
    // Loads every grid from the study as it is now.
    void Cargar(const QString& sInterfaz = QStringLiteral("es"))
    {
        for (int n = 13; n < NumVariables(); ++n)
            if (DameVariable(n)->sClase.isEmpty()) DameVariable(n)->sClase = U("estilo");
        h.Cargar(sInterfaz);
    }
    TLineasInsCod Comprobar(const QString& sInterfaz = QStringLiteral("es"))
    {
        return ComprobarRejillasInsCod(r, cuotas, sInterfaz, &listados);
    }
    TCeldasGrid& C(int p) { return h.celdas[size_t(p)]; }
    // The first row of the tab whose column 1 names the field.
    int Fila(int p, const char* s)
    {
        for (int f = 1; f < C(p).RowCount(); ++f)
            if (C(p).Cell(1, f) == U(s)) return f;
        return -1;
    }
    void Pon(int p, const char* s, int c, const QString& x) { C(p).SetCell(c, Fila(p, s), x); }
    // A new numbered row before a list grid's trailing row (at the end of an
    // element grid); its number.
    int Anadir(int p, const QStringList& cells)
    {
        TCeldasGrid& g = C(p);
        const bool fLista = FormaRejillaInsCod(p).fLista;
        const int f = fLista ? g.RowCount() - 1 : g.RowCount();
        g.InsertarFilas(f, 1);
        g.SetCell(0, f, QString::number(f));
        for (int i = 0; i < cells.size(); ++i) g.SetCell(i + 1, f, cells[i]);
        return f;
    }
    void Quitar(int p, const char* s) { C(p).QuitarFilas(Fila(p, s), 1); }

    // The study as saved, without what every save adds (identifiers, the
    // version counter and its list).
    // The lines of a report file of the study folder.
    QStringList Lineas(const char* sFichero) const
    {
        QFile f(sCarpeta + U(sFichero));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList l = QString::fromLatin1(f.readAll()).split(U("\r\n"));
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    QString Guardado()
    {
        const QString a = sCarpeta + U("guardado.json");
        EXPECT_TRUE(Est().Guardar(a));
        QFile f(a);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll())
            .replace(QRegularExpression(U("\"guid\":\"[^\"]*\"")), QString())
            .replace(QRegularExpression(U("\"version\":[0-9]+")), QString())
            .replace(QRegularExpression(U("\"versiones\":.*\"codcomp\"")), QString());
    }

    bool fCampos = true;   // false: the system fields alone
    QString sCarpeta;
    TInsCodSinVentana h;
    TRejillasInsCod& r = h.rejillas;
    TCeldasGrid& aux = h.aux;
    std::array<TDosListas, nPestanasInsCod>& listas = h.listas;
    TListadosInsCod& listados = h.listados;
    TCuotasInsCod cuotas;
};
