#pragma once
// Page texts and images for the texts and images tools' cases, and a study
// folder for their report files.
#include "EntornoInsCod.h"
#include "editing/Componentes.h"
#include "model/TImagen.h"
#include "model/TTexto.h"

#include <QDir>
#include <QFile>
#include <QImage>

class EntornoTextos : public EntornoInsCod {
protected:
    EntornoTextos() { fCampos = false; }
    // A text named sNombre on page 1, question nPreg, with the HTML sTexto.
    TTexto* Texto(const char* sNombre, const char* sTexto, int nPreg = 1)
    {
        while (NumPreguntas(1) < nPreg) NuevaPregunta(1, U("Q%1").arg(NumPreguntas(1) + 1));
        NuevoTexto(1, nPreg, U(sTexto));
        TTexto* t = DameTexto(1, nPreg, NumTextos(1, nPreg));
        t->sNombre = U(sNombre);
        return t;
    }
    static void Referencia(TTexto* t, const char* sExp, const char* sCond = "")
    {
        auto r = std::make_unique<TTXTRefer>();
        r->Referencia = U(sExp);
        r->Condicion = U(sCond);
        t->ilReferencias.Add(std::move(r));
    }
    // A small picture file in the study folder.
    QString Dibujo(const char* sNombre)
    {
        QImage im(4, 3, QImage::Format_RGB32);
        im.fill(Qt::red);
        const QString s = sCarpeta + U(sNombre);
        im.save(s);
        return s;
    }
    TImagen* Imagen(const char* sNombre, const QString& sFichero, int nPreg = 1)
    {
        while (NumPreguntas(1) < nPreg) NuevaPregunta(1, U("Q%1").arg(NumPreguntas(1) + 1));
        NuevaImagen(1, nPreg, sFichero);
        TImagen* im = DameImagen(1, nPreg, NumImagenes(1, nPreg));
        im->sNombre = U(sNombre);
        return im;
    }
    bool Existe(const char* sFichero) const { return QFile::exists(sCarpeta + U(sFichero)); }
};
