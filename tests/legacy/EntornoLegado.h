#pragma once
// A studies folder in the temporary program folder, the legacy reader
// installed, and small legacy study files to open.
#include "ComparaModelo.h"
#include "EntornoModelo.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "legacy/DocumentoXML.h"
#include "legacy/LectorLegado.h"
#include "model/GlobalesArchivo.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"

#include <QDir>
#include <QFile>

class EntornoLegado : public EntornoModelo {
protected:
    void SetUp() override
    {
        ReiniciarEstadoArchivo();
        ReiniciarEstadoLegado();
        EntornoModelo::SetUp();
        gComun.sCarpetaEstudios = carpeta.Ruta() + QStringLiteral("estudios/");
        InstalarLectorLegado();
    }
    void TearDown() override
    {
        EntornoModelo::TearDown();
        ReiniciarEstadoLegado();
        ReiniciarEstadoArchivo();
    }
    QString Carpeta(const QString& sCodigo = QStringLiteral("PRU")) const
    {
        return gComun.sCarpetaEstudios + sCodigo + u'/';
    }
    // Writes <studies>/<code>/<name>; its path.
    QString Escribe(const QByteArray& bytes, const QString& sNombre = QStringLiteral("PRU.krx"),
                    const QString& sCodigo = QStringLiteral("PRU")) const
    {
        QDir().mkpath(Carpeta(sCodigo));
        QFile f(Carpeta(sCodigo) + sNombre);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return f.fileName();
    }
    // The reader on the current (fresh) study, as the load runs it.
    bool Lee(const QByteArray& bytes)
    {
        const QString s = Escribe(bytes);
        return DameEstudio()->CargarXML(s);
    }
    // The current study saved as <folder>/<code>.krm by the study writer, set
    // aside, and the file loaded into a fresh study; null when either fails.
    std::unique_ptr<TModeloApartado> GuardaYReabre(const QString& sCodigo = QStringLiteral("PRU"))
    {
        const QString sKrm = Carpeta(sCodigo) + sCodigo + QStringLiteral(".krm");
        {
            const TRegistroMensajes si(nResSi);
            if (!DameEstudio()->Guardar(sKrm)) return nullptr;
        }
        auto leido = std::make_unique<TModeloApartado>();
        NuevoEstudio(QStringLiteral("Sin título"));
        if (!DameEstudio()->CargarKRM(sKrm)) return nullptr;
        return leido;
    }
    // The texts of the messages shown so far.
    QStringList Textos() const
    {
        QStringList sl;
        for (const TMensaje& m : mensajes.mensajes) sl << m.sTexto;
        return sl;
    }
};

// A legacy study set aside in the study file's own form: the legacy reader
// leaves every question's page number 0, the study file numbers them by
// page; a text's old kind is not stored (1, or 6 for a link).
inline void ComoElArchivoDeEstudio(TEstudioQue& e)
{
    for (int p = 0; p < e.ListPag.Count(); ++p)
        for (const auto& q : e.ListPag[p]->ListPreg) {
            q->nPag = p + 1;
            for (const auto& t : q->ListText) t->nTipo = t->sEnlace.isEmpty() ? 1 : 6;
        }
}

// A legacy study of the given elements inside "cuestionario"; estudio the
// inside of its "estudio" element (a complete one when empty).
inline QByteArray Krx(const QByteArray& sResto, const QByteArray& sEstudio = QByteArray(),
                      const QByteArray& sVersiones = "<versiones><version id=\"2\"><guid>{G}</guid></version></versiones>")
{
    const QByteArray sEst = sEstudio.isNull()
                                ? QByteArray("<nombre>Prueba</nombre><cuotas>0</cuotas><longx>700</longx>"
                                             "<longy>500</longy><finpanfij>-1</finpanfij><colorpre>1</colorpre>"
                                             "<colorcampo>2</colorcampo><colorfuente>3</colorfuente>"
                                             "<colorinact>4</colorinact><colorfondo>5</colorfondo>")
                                : sEstudio;
    return "<?xml version=\"1.0\"?><sulvane><cuestionario><estudio>" + sEst + "</estudio>" + sResto + sVersiones +
           "</cuestionario></sulvane>";
}

// A field element of the study (the fixed fields' and pages' form).
inline QByteArray CampoXML(int n, const char* sNombre, int nTipo, const QByteArray& sExtra = QByteArray())
{
    return "<variable n=\"" + QByteArray::number(n) + "\"><generador>" + QByteArray::number(n + 3) +
           "</generador><nomvar>" + sNombre + "</nomvar><tipovar>" + QByteArray::number(nTipo) +
           "</tipovar><valintro>&amp;</valintro><valoresperm>1-9</valoresperm><tamcampgra>3</tamcampgra>"
           "<long1>3</long1><long2>0</long2><maxim></maxim><minim>1</minim><metodo>3</metodo>"
           "<submetodo>2</submetodo><orden>1</orden><vari>0</vari><preg>0</preg><pag>7</pag><cuotas>-1</cuotas>"
           "<flujo>-1</flujo><necesaria>1</necesaria><multesp>0</multesp><grabar>1</grabar>"
           "<posx>12.6</posx><posy>3</posy><longx>40</longx><longy>30</longy>"
           "<fontname>Tahoma</fontname><fontsize>9</fontsize><fontcolor>16777216</fontcolor><bold>1</bold>"
           "<italic>0</italic><underline>1</underline><strikeout>0</strikeout>" +
           sExtra + "</variable>";
}

// The same in the macro road's form.
inline QByteArray CampoMacroXML(const char* sNombre, const QByteArray& sExtra)
{
    QByteArray s = CampoXML(0, sNombre, 1, sExtra);
    s.replace("<posx>12.6</posx>", "<posx>12</posx>");
    return s.replace("<grabar>1</grabar>", "<grabar>1</grabar><tamanyo>0</tamanyo><oculta>0</oculta><habil>1</habil>"
                                           "<mostrarcod>1</mostrarcod><centrarimg>0</centrarimg><numerar>0</numerar>"
                                           "<varsemiabierta></varsemiabierta><codsemiabierta></codsemiabierta>"
                                           "<varabiertas></varabiertas><cuadro>-1</cuadro>");
}
