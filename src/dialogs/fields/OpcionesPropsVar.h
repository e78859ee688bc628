#pragma once
// The option dialogs as the answer-field dialog opens them: the "Multimedia"
// combo, "Propiedades", the slider's "Opciones" and the layout's "...".
class TFormPropsVar;

void ComboMultimediaChange(TFormPropsVar& f);
void AbrirPropiedadesCaptura(TFormPropsVar& f);
void AbrirOpcionesSlider(TFormPropsVar& f);
void AbrirFilasColumnas(TFormPropsVar& f);
void ComboColumnasChange(TFormPropsVar& f);
