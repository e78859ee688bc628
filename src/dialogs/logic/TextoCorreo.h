#pragma once
// The e-mail action text: "#EMAIL#=" … "#ASUNTO#=" … "#CUERPO#=" … with the
// optional copy, blind-copy, attachment and format tags between them.
#include <QString>

struct TDatosCorreo {
    QString sPara, sCC, sCCO, sAsunto, sDinamicos, sEstaticos, sCuerpo;
    int nFormato = 0;   // output of the dynamic attachments: 0 "docx", 1 "pdf"
};

// Reads a text that holds "#EMAIL#", "#ASUNTO#" and "#CUERPO#"; false (d
// untouched) otherwise. A value whose end does not lie after its start is empty.
bool LeerCorreo(const QString& sTexto, TDatosCorreo& d);
// The text of the fields: the optional tags only where their value is not blank.
QString ComponerCorreo(const TDatosCorreo& d);
