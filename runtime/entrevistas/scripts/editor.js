// The HTML editor page: TinyMCE over the text the program hands in, the
// functions and globals the program calls, and the two answers
// ("editor.ProcesaObj(" on Aceptar, "editor.cierra()" on Cancelar).
var stylos_txt = { title: 'Estilos', items: [] };
// True: a picture chosen from a file goes into the text as a data URL.
var cambiaImgBase = false;

(function (global) {
  'use strict';
  var EB = global.EditorBase;
  var estado = { css: {}, clase: '', texto: '', cargado: false, tamano: null, fuente: false };

  function ed() {
    var e = global.tinymce && global.tinymce.get('texto');
    return e && e.initialized ? e : null;
  }
  function aplicaCSS(id) {
    var e = ed();
    if (!e) return;
    var doc = e.getDoc(), st = doc.getElementById(id);
    if (!st) {
      st = doc.createElement('style');
      st.id = id;
      doc.head.appendChild(st);
    }
    st.textContent = estado.css[id];
  }
  function aplicaClase(sVieja) {
    var e = ed();
    if (!e) return;
    var b = e.getBody();
    String(sVieja || '').split(/\s+/).forEach(function (c) { if (c) b.classList.remove(c); });
    estado.clase.split(/\s+/).forEach(function (c) { if (c) b.classList.add(c); });
  }
  function aplicaTamano() {
    var e = ed();
    if (!e || !estado.tamano) return;
    var c = e.getContainer();
    c.style.width = estado.tamano.w + 'px';
    var src = document.getElementById('divsrc');
    c.style.height = src.style.height = estado.tamano.h + 'px';
    // The program's height leaves room for a frame and bars this page does
    // not have: the editor takes the band that would stay empty below it.
    var b = document.getElementById('botones');
    var nLibre = global.innerHeight - b.getBoundingClientRect().bottom - parseFloat(getComputedStyle(b).marginBottom);
    c.style.height = src.style.height = EB.altoConLibre(estado.tamano.h, nLibre) + 'px';
    document.getElementById('fuente').style.width = estado.tamano.w + 'px';
  }
  function aplicaTodo() {
    // Sized by the program when it asked before the editor was up, else as it would.
    if (!estado.tamano) estado.tamano = EB.tamano(global.innerWidth - 20, global.innerHeight - 195);
    for (var id in estado.css) aplicaCSS(id);
    aplicaClase('');
    aplicaTamano();
    ed().setContent(estado.texto);
  }
  // The program's resizeTo(w, h) of the old themes, on whatever theme is loaded.
  function conResizeTo(e) {
    var real;
    var resizeTo = function (w, h) { estado.tamano = EB.tamano(w, h); aplicaTamano(); };
    Object.defineProperty(e, 'theme', {
      configurable: true,
      get: function () {
        if (real && typeof real === 'object') { real.resizeTo = resizeTo; return real; }
        return { resizeTo: resizeTo };
      },
      set: function (v) { real = v; }
    });
  }
  function leeImagen(fichero, hecho) {
    if (!cambiaImgBase || !fichero) return false;
    var r = new FileReader();
    r.onload = function () { hecho(r.result); };
    r.readAsDataURL(fichero);
    return true;
  }
  function elegirImagen(hecho) {
    if (!cambiaImgBase) return;
    var inp = document.createElement('input');
    inp.type = 'file';
    inp.accept = 'image/*';
    inp.onchange = function () {
      var f = inp.files && inp.files[0];
      leeImagen(f, function (url) { hecho(url, { title: f.name }); });
    };
    inp.click();
  }
  function textoActual() {
    if (estado.fuente) return document.getElementById('fuente').value;
    var e = ed();
    return e ? EB.restaura(e.getContent()) : EB.restaura(estado.texto);
  }
  function verFuente(fVer) {
    var src = document.getElementById('fuente');
    if (fVer === estado.fuente) return;
    if (fVer) {
      src.value = textoActual();
    } else {
      estado.texto = EB.neutraliza(src.value);
      if (ed()) ed().setContent(estado.texto);
    }
    estado.fuente = fVer;
    document.getElementById('divedit').style.display = fVer ? 'none' : '';
    document.getElementById('divsrc').style.display = fVer ? '' : 'none';
    document.getElementById('btnFuente').textContent = fVer ? 'Editor' : 'HTML';
  }

  global.iniciarEdicion = function () {
    verFuente(false);
    estado.texto = '';
    estado.cargado = false;
    document.getElementById('fuente').value = '';
    if (ed()) ed().setContent('');
  };
  global.cargaCSS = function (id, t) {
    estado.css[id] = global.desCSS(t === undefined || t === null ? '' : t);
    aplicaCSS(id);
  };
  global.asignaCSS = function (clase) {
    var sVieja = estado.clase;
    estado.clase = clase === undefined || clase === null ? '' : String(clase);
    aplicaClase(sVieja);
  };
  global.cargaTexto = function (t) {
    estado.texto = EB.neutraliza(global.desTexto(t === undefined || t === null ? '' : t));
    estado.cargado = true;
    var e = ed();
    if (e) {
      e.setContent(estado.texto);
      e.undoManager.clear();
    }
  };
  global.ponfoco = function () { if (ed()) ed().focus(); };
  global.CreaEditor = function () {
    if (ed()) estado.texto = ed().getContent();
    global.tinymce.remove('#texto');
    global.tinymce.init({
      selector: '#texto',
      base_url: 'lib/tinymce',
      suffix: '.min',
      promotion: false,
      branding: false,
      menubar: false,
      statusbar: false,
      resize: false,
      plugins: 'lists link image table',
      toolbar: 'undo redo | styles | bold italic underline | forecolor backcolor | alignleft aligncenter ' +
               'alignright alignjustify | bullist numlist | link image table | removeformat',
      style_formats: [stylos_txt],
      forced_root_block: 'div',
      entity_encoding: 'raw',
      convert_urls: false,
      valid_elements: '*[*]',
      file_picker_types: 'image',
      file_picker_callback: function (hecho) { elegirImagen(hecho); },
      setup: function (e) {
        conResizeTo(e);
        e.on('init', aplicaTodo);
      }
    });
  };
  global.EditorPagina = { leeImagen: leeImagen, textoActual: textoActual, verFuente: verFuente };

  // The window's new size reaches the page after the program's resizeTo.
  global.addEventListener('resize', aplicaTamano);
  global.addEventListener('load', function () {
    document.getElementById('btnAceptar').addEventListener('click', function () {
      // Only a text the program handed in can be stored back.
      if (!estado.cargado) return;
      console.log(EB.mensajeAceptar(textoActual()));
    });
    document.getElementById('btnCancelar').addEventListener('click', function () {
      console.log(EB.mensajeCancelar());
    });
    document.getElementById('btnFuente').addEventListener('click', function () { verFuente(!estado.fuente); });
    global.CreaEditor();
  });
})(window);
