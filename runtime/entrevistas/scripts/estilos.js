// The CSS editor page: the two sheets, the check and the preview. The
// functions the program calls are globals; every answer is a console message.
(function (global) {
  'use strict';
  var doc = global.document;
  function el(id) { return doc.getElementById(id); }
  function enviar(s) { global.console.log(s); }

  function limpiar() {
    el('cssestudio').value = '';
    el('cssrwd').value = '';
    el('vista').srcdoc = '';
    ocultadialogo();
  }
  function cargacss(css) { el('cssestudio').value = global.desCSS(css === undefined ? '' : css); }
  function cargacssrwd(css) { el('cssrwd').value = global.desCSS(css === undefined ? '' : css); }
  function ocultadialogo() { el('dialogo').style.display = 'none'; }
  // The designer's sheet: only the preview follows it.
  function cargarstyle(css) {
    el('vista').srcdoc = global.EstilosBase.documentoVista(global.CSSLint, global.desCSS(css === undefined ? '' : css));
  }

  function editado(fRwd) {
    enviar(global.EstilosBase.mensajeHoja(fRwd, el(fRwd ? 'cssrwd' : 'cssestudio').value));
    enviar(global.EstilosBase.mensajeIncorrecto());
  }
  function comprobar() {
    var m = global.EstilosBase.comprobar(global.CSSLint, el('cssestudio').value, el('cssrwd').value);
    for (var i = 0; i < m.length; i++) enviar(m[i]);
  }
  function rwdDefecto() {
    el('dialogo').style.display = 'flex';
    enviar(global.EstilosBase.mensajeRwdDefecto());
  }

  global.limpiar = limpiar;
  global.cargacss = cargacss;
  global.cargacssrwd = cargacssrwd;
  global.ocultadialogo = ocultadialogo;
  global.cargarstyle = cargarstyle;

  doc.addEventListener('DOMContentLoaded', function () {
    el('cssestudio').addEventListener('input', function () { editado(false); });
    el('cssrwd').addEventListener('input', function () { editado(true); });
    el('btnComprobar').addEventListener('click', comprobar);
    el('btnRwdDefecto').addEventListener('click', rwdDefecto);
  });
})(window);
