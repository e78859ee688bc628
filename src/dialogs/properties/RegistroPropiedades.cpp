#include "dialogs/properties/RegistroPropiedades.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/FRPropsFondo.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "model/TPregunta.h"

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
        f->Mostrar();
        const int r = EjecutarModal(*f);
        m.insert(QStringLiteral("fPintarArbol"), f->fPintarArbol);
        return r;
    });
    // Parameters: "Preg" (TPregunta* as void*, edited on OK), "OpcSistema"
    // and "SinEstilo" (booleans).
    RegistrarDialogo(QStringLiteral("TFormPropsFondo"), [](QWidget* padre, QVariantMap& m) {
        auto* preg = static_cast<TPregunta*>(m.value(QStringLiteral("Preg")).value<void*>());
        if (!preg) return int(QDialog::Rejected);
        TFormPropsFondo f(padre);
        f.Preg = preg;
        f.OpcSistema = m.value(QStringLiteral("OpcSistema")).toBool();
        if (m.value(QStringLiteral("SinEstilo")).toBool()) f.SinEstilo();
        return EjecutarModal(f);
    });
}
