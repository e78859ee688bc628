// The CSS editor's pure part: the messages to the program and the check of
// both sheets with CSSLint (handed in), with no DOM.
(function (global) {
  'use strict';
  var EB = {};
  var REGLA_SELECTORES = 'vorlith-selectores';
  var recogidos = null;   // the selectors of the sheet being read, or null

  EB.mensajeHoja = function (fRwd, sCss) {
    return (fRwd ? 'estil.updcssrwd("' : 'estil.updcss("') + sCss + '")';
  };
  EB.mensajeIncorrecto = function () { return 'estil.esincorrecto()'; };
  EB.mensajeRwdDefecto = function () { return 'estil.cargarwddef'; };

  // A rule that reports nothing: it only hears the parser's rules.
  function preparar(lint) {
    if (lint.__vorlithSelectores) return;
    lint.__vorlithSelectores = true;
    lint.addRule({
      id: REGLA_SELECTORES, name: 'Selectores', desc: '', browsers: 'All',
      init: function (parser) {
        parser.addListener('startrule', function (ev) {
          if (!recogidos) return;
          for (var i = 0; i < ev.selectors.length; i++) recogidos.push(ev.selectors[i].text);
        });
      }
    });
  }

  // The selectors of a sheet, in order, each once.
  EB.selectores = function (lint, sCss) {
    preparar(lint);
    var regla = {};
    regla[REGLA_SELECTORES] = 1;
    recogidos = [];
    try { lint.verify(String(sCss || ''), regla); } catch (e) { /* a sheet the parser gives up on */ }
    var r = [], vistos = {};
    for (var i = 0; i < recogidos.length; i++) {
      var s = String(recogidos[i]).replace(/\s+/g, ' ').trim();
      if (s && !vistos[s]) { vistos[s] = true; r.push(s); }
    }
    recogidos = null;
    return r;
  };

  // The class names of a sheet's simple selectors (".a", ".a:hover", "p.b").
  EB.clases = function (lint, sCss) {
    var sel = EB.selectores(lint, sCss), r = [], vistos = {};
    for (var i = 0; i < sel.length; i++) {
      var m = sel[i].match(/\.(-?[_a-zA-Z\u00a0-\uffff][-_a-zA-Z0-9\u00a0-\uffff]*)/g) || [];
      for (var j = 0; j < m.length; j++) {
        var c = m[j].substring(1);
        if (!vistos[c]) { vistos[c] = true; r.push(c); }
      }
    }
    return r;
  };

  // One sheet's findings in the form the program reads.
  function hallazgos(lint, sCss) {
    if (!sCss) return [];
    var res;
    try { res = lint.verify(String(sCss)); } catch (e) {
      return [{type: 'error', line: 1, col: 1, message: String(e && e.message || e), evidence: '', rule: {browsers: 'All'}}];
    }
    var r = [];
    for (var i = 0; i < res.messages.length; i++) {
      var m = res.messages[i], regla = m.rule || {};
      var h = {type: m.type, message: m.message, evidence: m.evidence || '',
               rule: {id: regla.id || '', name: regla.name || '', browsers: regla.browsers || ''}};
      if (m.line !== undefined) h.line = m.line;
      if (m.col !== undefined) h.col = m.col;
      r.push(h);
    }
    return r;
  }

  // The check of both sheets: the messages to send, in order (the verdict or
  // the results, then the selectors of the main sheet).
  EB.comprobar = function (lint, sCss, sCssRwd) {
    var h0 = hallazgos(lint, sCss), h1 = hallazgos(lint, sCssRwd), r = [];
    if (!h0.length && !h1.length) {
      r.push('estil.correcto()');
    } else {
      var o = {};
      if (h0.length) o['0'] = JSON.stringify({messages: h0});
      if (h1.length) o['1'] = JSON.stringify({messages: h1});
      r.push('estil.errores(' + JSON.stringify(o) + ')');
    }
    r.push('estil.procesaTemp(' + EB.selectores(lint, sCss).join(';') + ';)');
    return r;
  };

  // The preview document: the sheet and one sample per class.
  EB.documentoVista = function (lint, sCss) {
    function html(s) {
      return String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
    }
    var c = EB.clases(lint, sCss), cuerpo = '';
    for (var i = 0; i < c.length; i++)
      cuerpo += '<div class="' + html(c[i]) + '" style="margin:4px 0">' + html(c[i]) + '</div>';
    return '<!DOCTYPE html><html><head><meta charset="UTF-8"><style>' +
           String(sCss || '').replace(/<\//g, '<\\/') + '</style></head><body>' + cuerpo + '</body></html>';
  };

  global.EstilosBase = EB;
})(window);
