// The HTML editor's pure part: the messages to the program and the inert form
// of a text while it is edited. Scripts and on* attributes of a text are kept
// but never run in the editor: scripts become comments holding their source,
// on* attributes become data-vorlith-on* attributes; restaura puts both back.
(function (global) {
  'use strict';
  var EB = {};
  var PREFIJO_SCRIPT = 'vorlith-script:';
  var PREFIJO_ATRIB = 'data-vorlith-';

  EB.mensajeAceptar = function (sHtml) { return 'editor.ProcesaObj(##INI_DISE##' + sHtml + '##FIN_DISE##)'; };
  EB.mensajeCancelar = function () { return 'editor.cierra()'; };

  function aBase64(s) { return global.btoa(unescape(encodeURIComponent(s))); }
  function deBase64(s) {
    try { return decodeURIComponent(escape(global.atob(s))); } catch (e) { return ''; }
  }
  // A parsed document never runs scripts nor fires events.
  function cuerpo(sHtml) {
    return new global.DOMParser().parseFromString('<!DOCTYPE html><html><body>' + sHtml + '</body></html>',
                                                  'text/html').body;
  }
  function recorre(nodo, fn) {
    var hijos = Array.prototype.slice.call(nodo.childNodes);
    for (var i = 0; i < hijos.length; i++) { fn(hijos[i]); recorre(hijos[i], fn); }
  }

  EB.neutraliza = function (sHtml) {
    sHtml = sHtml === undefined || sHtml === null ? '' : String(sHtml);
    if (!/<\s*script|\son[a-z]+\s*=/i.test(sHtml)) return sHtml;
    var b = cuerpo(sHtml);
    var scripts = Array.prototype.slice.call(b.querySelectorAll('script'));
    for (var i = 0; i < scripts.length; i++) {
      var s = scripts[i];
      s.parentNode.replaceChild(b.ownerDocument.createComment(PREFIJO_SCRIPT + aBase64(s.outerHTML)), s);
    }
    recorre(b, function (n) {
      if (n.nodeType !== 1) return;
      var atribs = Array.prototype.slice.call(n.attributes);
      for (var j = 0; j < atribs.length; j++) {
        var a = atribs[j];
        if (/^on/i.test(a.name)) { n.removeAttribute(a.name); n.setAttribute(PREFIJO_ATRIB + a.name, a.value); }
      }
    });
    return b.innerHTML;
  };

  EB.restaura = function (sHtml) {
    sHtml = sHtml === undefined || sHtml === null ? '' : String(sHtml);
    if (sHtml.indexOf(PREFIJO_SCRIPT) < 0 && sHtml.indexOf(PREFIJO_ATRIB + 'on') < 0) return sHtml;
    var b = cuerpo(sHtml);
    var comentarios = [];
    recorre(b, function (n) {
      if (n.nodeType === 8 && n.data.indexOf(PREFIJO_SCRIPT) === 0) comentarios.push(n);
      if (n.nodeType !== 1) return;
      var atribs = Array.prototype.slice.call(n.attributes);
      for (var j = 0; j < atribs.length; j++) {
        var a = atribs[j];
        if (a.name.indexOf(PREFIJO_ATRIB + 'on') === 0) {
          n.removeAttribute(a.name);
          n.setAttribute(a.name.substring(PREFIJO_ATRIB.length), a.value);
        }
      }
    });
    var sFuera = b.innerHTML;
    // The scripts go back as they came, as text: nothing is parsed or run here.
    for (var i = 0; i < comentarios.length; i++) {
      var sComentario = '<!--' + comentarios[i].data + '-->';
      sFuera = sFuera.split(sComentario).join(deBase64(comentarios[i].data.substring(PREFIJO_SCRIPT.length)));
    }
    return sFuera;
  };

  // Size of the editor for the program's resizeTo(w, h): never below a usable minimum.
  EB.tamano = function (w, h) {
    var nW = Math.max(200, Math.floor(Number(w) || 0)), nH = Math.max(120, Math.floor(Number(h) || 0));
    return { w: nW, h: nH };
  };

  // The editor's height with the free band of the page (negative: none) added.
  EB.altoConLibre = function (h, nLibre) {
    return Math.floor(h + Math.max(0, Number(nLibre) || 0));
  };

  global.EditorBase = EB;
})(window);
