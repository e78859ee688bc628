#include "dialogs/properties/RegistroPropiedades.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/FRCSS.h"
#include "dialogs/properties/FRGaleriaCss.h"
#include "dialogs/properties/FRPropsFondo.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "dialogs/properties/FRSelEstilos.h"
#include "dialogs/properties/FRTemplates.h"
#include "editing/Preguntas.h"
#include "model/TPregunta.h"

#include <QLineEdit>
#include <memory>

void RegistrarDialogosPropiedades(const TEnlacesPropiedades& enlaces)
{
    // Parameters: "fPintarArbol" (out).
    RegistrarDialogo(QStringLiteral("TFormPropsPelda"), [enlaces](QWidget* padre, QVariantMap& m) {
        std::unique_ptr<TFormPropsPelda> propio;
        TFormPropsPelda* f = enlaces.Instancia ? enlaces.Instancia() : nullptr;
        if (!f) {
            propio = std::make_unique<TFormPropsPelda>(padre);
            f = propio.get();
        }
        f->fClavesIA = enlaces.ClavesIA && enlaces.ClavesIA();
        f->MarcarEstudioNuevo = enlaces.MarcarEstudioNuevo;
        f->AutoPosicionar = enlaces.AutoPosicionar;
        f->DevTools = enlaces.DevTools;
        f->Mostrar();
        const int r = EjecutarModal(*f);
        m.insert(QStringLiteral("fPintarArbol"), f->fPintarArbol);
        return r;
    });
    // Parameters: "Preg" (a TPregunta* as void*, edited on OK) or, without
    // it, the background as values ("sFondoImagen", "nFondoSize",
    // "nFondoWidth", "nFondoHeight", "nFondoPosition", "nFondoRepeat",
    // "sClaseFondo"), written back on OK; "OpcSistema" (the program options,
    // no style option) and "SinEstilo".
    RegistrarDialogo(QStringLiteral("TFormPropsFondo"), [](QWidget* padre, QVariantMap& m) {
        static const char* const enteros[5] = {"nFondoSize", "nFondoWidth", "nFondoHeight", "nFondoPosition", "nFondoRepeat"};
        auto* preg = static_cast<TPregunta*>(m.value(QStringLiteral("Preg")).value<void*>());
        // The main window's media panel names the question by "nPag" and "nPreg".
        if (!preg && m.contains(QStringLiteral("nPag")))
            preg = DamePregunta(m.value(QStringLiteral("nPag")).toInt(), m.value(QStringLiteral("nPreg"), -1).toInt());
        TPregunta temporal(QStringLiteral("prop"), -1);
        const bool fValores = !preg;
        if (fValores) {
            preg = &temporal;
            TPreguntaExtra& x = preg->CreaExtra();
            x.sFondoImagen = m.value(QStringLiteral("sFondoImagen")).toString();
            x.sClaseFondo = m.value(QStringLiteral("sClaseFondo")).toString();
            int* campos[5] = {&x.nFondoSize, &x.nFondoWidth, &x.nFondoHeight, &x.nFondoPosition, &x.nFondoRepeat};
            for (int i = 0; i < 5; ++i) *campos[i] = m.value(QLatin1String(enteros[i]), -1).toInt();
        }
        TFormPropsFondo f(padre);
        f.Preg = preg;
        f.OpcSistema = m.value(QStringLiteral("OpcSistema")).toBool();
        if (f.OpcSistema || m.value(QStringLiteral("SinEstilo")).toBool()) f.SinEstilo();
        const int r = EjecutarModal(f);
        if (r == QDialog::Accepted && fValores) {
            const TPreguntaExtra& x = preg->DameExtra();
            m.insert(QStringLiteral("sFondoImagen"), x.sFondoImagen);
            m.insert(QStringLiteral("sClaseFondo"), x.sClaseFondo);
            const int valores[5] = {x.nFondoSize, x.nFondoWidth, x.nFondoHeight, x.nFondoPosition, x.nFondoRepeat};
            for (int i = 0; i < 5; ++i) m.insert(QLatin1String(enteros[i]), valores[i]);
        }
        return r;
    });
    // Parameters: "sEstilSel" (in and out), "ilLisEstilos" (a
    // TListaPropia<TEstilo>* as void*; absent: the study's styles),
    // "fEstoyEnEditor"; out:
    // "fActualizar", "fActEditor", "sCSSGaleria".
    RegistrarDialogo(QStringLiteral("TFormSelEstilos"), [](QWidget* padre, QVariantMap& m) {
        auto* lista = static_cast<TListaPropia<TEstilo>*>(m.value(QStringLiteral("ilLisEstilos")).value<void*>());
        // "slEstilos": the caller's working styles given by their names.
        TListaPropia<TEstilo> porNombre;
        if (!lista && m.contains(QStringLiteral("slEstilos"))) {
            for (const QString& s : m.value(QStringLiteral("slEstilos")).toStringList()) {
                auto e = std::make_unique<TEstilo>();
                e->Nombre = s;
                porNombre.Add(std::move(e));
            }
            lista = &porNombre;
        }
        TFormSelEstilos f(padre, lista);
        f.sEstilSel = m.value(QStringLiteral("sEstilSel")).toString();
        f.fEstoyEnEditor = m.value(QStringLiteral("fEstoyEnEditor")).toBool();
        f.FormShow();   // scripted runners may not show it
        const int r = EjecutarModal(f);
        if (r == QDialog::Accepted) m.insert(QStringLiteral("sEstilSel"), f.sEstilSel);
        m.insert(QStringLiteral("fActualizar"), f.fActualizar);
        m.insert(QStringLiteral("fActEditor"), f.fActEditor);
        m.insert(QStringLiteral("sCSSGaleria"), f.sCSSGaleria);
        return r;
    });
    // Parameters: "modo" ("crear", "abrir", "borrar"); out after OK: "sNombre"
    // and "sRuta", the template's file.
    RegistrarDialogo(QStringLiteral("TFormTemplates"), [](QWidget* padre, QVariantMap& m) {
        TFormTemplates f(padre, m.value(QStringLiteral("modo")).toString());
        const int r = EjecutarModal(f);
        if (r == QDialog::Accepted) {
            m.insert(QStringLiteral("sNombre"), f.Edittemplate->text());
            m.insert(QStringLiteral("sRuta"), TFormTemplates::RutaPlantilla(f.Edittemplate->text()));
        }
        return r;
    });
    // Out after OK: "sCSS", the rules inserted, and "sClase", the class.
    RegistrarDialogo(QStringLiteral("TFormGaleriaCSS"), [](QWidget* padre, QVariantMap& m) {
        TFormGaleriaCSS f(padre);
        const int r = EjecutarModal(f);
        if (r == QDialog::Accepted) {
            m.insert(QStringLiteral("sCSS"), f.sCSS);
            m.insert(QStringLiteral("sClase"), f.sClaseInsertada);
        }
        return r;
    });
    // Parameters: "sTexto" (in and out), "sCaption"; the CSS text editor.
    RegistrarDialogo(QStringLiteral("TFormCSS"), [](QWidget* padre, QVariantMap& m) {
        TFormCSS f(padre);
        f.PrepararEditor(m.value(QStringLiteral("sCaption")).toString(), m.value(QStringLiteral("sTexto")).toString());
        const int r = EjecutarModal(f);
        if (r == QDialog::Accepted) m.insert(QStringLiteral("sTexto"), f.Texto());
        return r;
    });
}
