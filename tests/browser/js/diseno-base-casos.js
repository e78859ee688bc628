var DB = window.DisenoBase;

caso('ids', function () {
  var filas = [
    [DB.idPregunta(12), 'DIV_PREG_12', { clase: 'pregunta', preg: 12 }],
    [DB.idComponente('texto', 12, 3), 'DIV_TEXTO_PREG_12_3', { clase: 'texto', preg: 12, n: 3 }],
    [DB.idComponente('img', -1, 2), 'DIV_IMG_ENCABEZADO_2', { clase: 'img', preg: -1, n: 2 }],
    [DB.idComponente('audio', -2, 1), 'DIV_AUDIO_PIE_1', { clase: 'audio', preg: -2, n: 1 }],
    [DB.idComponente('video', 4, 10), 'DIV_VIDEO_PREG_4_10', { clase: 'video', preg: 4, n: 10 }],
    [DB.idCampo('P1_A'), 'DIV_VAR_P1_A', { clase: 'campo', nom: 'P1_A' }]
  ];
  filas.forEach(function (f) { igual(f[0], f[1]); igual(DB.leeId(f[1]), f[2], f[1]); });
  igual(DB.leeId('DIV_TXTTI_T'), { clase: 'txtti', nom: 'T' });
  igual(DB.leeId('DIV_PIETI_T'), { clase: 'pieti', nom: 'T' });
  igual(DB.leeId('DIV_SELECTOR'), { clase: 'selector' });
  ['', 'DIV_PREG_', 'DIV_PREG_x', 'DIV_TEXTO_PREG_3', 'DIV_VAR_', 'OTRO', null].forEach(function (s) {
    igual(DB.leeId(s), null, String(s));
  });
});

caso('redondeo y totales 0', function () {
  [[50, 301, 151], [50, 3, 2], [25, 10, 3], [0, 0, 0], ['10', '200', 20]].forEach(function (f) {
    igual(DB.aPixeles(f[0], f[1]), f[2], 'px ' + f);
  });
  [[1, 200, 1], [3, 200, 2], [5, 200, 3], [40, 400, 10], [150, 300, 50]].forEach(function (f) {
    igual(DB.aPorcentaje(f[0], f[1]), f[2], 'pct ' + f);
  });
  igual(DB.aPorcentaje(10, 0), null);
  igual(DB.aPorcentaje(10, 'x'), null);
  igual(DB.redondea(-2.5), -2);
  igual(DB.informe('A', 'M', NaN, 1, 2, 3), null);
  igual(DB.informe('A', 'M', 1.4, 1.5, 2, 3), { nom: 'A', tipo: 'M', posx: 1, posy: 2, longx: 2, longy: 3 });
});

caso('limites', function () {
  igual(DB.limitaCaja(-5, 10, 20, 20, 100, 100), { x: 0, y: 10 });
  igual(DB.limitaCaja(95, 90, 20, 20, 100, 100), { x: 80, y: 80 });
  igual(DB.limitaCaja(5, 5, 200, 20, 100, 100), { x: 0, y: 5 });   // wider than the container
  igual(DB.limita(7, 0, 5), 5);
});

caso('idioma', function () {
  var t = [{ id: 1, trad: 'uno' }, { id: 2, trad: 'dos' }, { id: 3, trad: '' }];
  igual(DB.textoIdioma(t, 2, 1), { texto: 'dos', defecto: false });
  igual(DB.textoIdioma(t, 3, 1), { texto: 'uno', defecto: true });
  igual(DB.textoIdioma(t, '1', 1), { texto: 'uno', defecto: false });
  igual(DB.textoIdioma([], 2, 1), { texto: '', defecto: false });
  igual(DB.textoIdioma(undefined, 2, 1), { texto: '', defecto: false });
});

caso('caja de imagen', function () {
  igual(DB.cajaImagen(200, 100, 100, 100, { auto: 1, prop: 1, cent: 1 }), { x: 0, y: 25, w: 100, h: 50 });
  igual(DB.cajaImagen(200, 100, 100, 100, { auto: '1', prop: '1', cent: '0' }), { x: 0, y: 0, w: 100, h: 50 });
  igual(DB.cajaImagen(200, 100, 100, 100, { auto: 1, prop: 0 }), { x: 0, y: 0, w: 100, h: 100 });
  igual(DB.cajaImagen(200, 100, 100, 100, { auto: '0', prop: '1', cent: '1' }), { x: -50, y: 0, w: 200, h: 100 });
  igual(DB.cajaImagen(0, 0, 80, 60, { auto: 0 }), { x: 0, y: 0, w: 80, h: 60 });
});

caso('mensajes', function () {
  var o = { pag: 1, preg: 12, tex: 3, trad: 'actvis(3) dise.cargado() "x" \\ \u2028' };
  var s = DB.mensaje('actTexto', o);
  igual(s.indexOf('actvis('), -1);
  igual(s.indexOf('cargado()'), -1);
  igual(s.indexOf('\u2028'), -1);
  igual(s.substring(0, 14), 'dise.actTexto(');
  igual(JSON.parse(s.substring(14, s.length - 2)), o, 'actTexto');
  var r = DB.mensaje('rwd.actTexto', o);
  igual(JSON.parse(r.substring(18, r.length - 2)), o, 'rwd');
  var p = DB.mensaje('procesaObj', { nom: 'DIV_VAR_A(1)', tipo: 'M', posx: 1, posy: 2, longx: 3, longy: 4 });
  igual(JSON.parse(p.substring(p.indexOf('(') + 1, p.lastIndexOf(')'))).nom, 'DIV_VAR_A(1)');
  var f = DB.mensaje('finrecalc', [{ gnpag: 1, pregs: [] }]);
  igual(JSON.parse(f.substring(15, f.length - 1)), [{ gnpag: 1, pregs: [] }]);
  igual(DB.mensaje('visCSS', 'cl(a)'), 'dise.visCSS(cla)');
  igual(DB.mensaje('hotkey', 'D'), 'dise.hotkey(D)');
  igual(DB.mensaje('actvis', 3), 'actvis(3)');
  igual(DB.mensaje('editando'), 'dise.editando_texto()');
});

caso('limpieza de html', function () {
  var filas = [
    ['<b>hola</b>', '<b>hola</b>', false],
    ['a<script>alert(1)</script>b', 'ab', true],
    ['<img src="x.png" onerror="alert(1)">', '<img src="x.png">', true],
    ['<a href=" javascript:alert(1)">l</a>', '<a>l</a>', true],
    ['<a href="&#106;avascript:x">l</a>', '<a>l</a>', true],
    ['<a href="http://a/b">l</a>', '<a href="http://a/b">l</a>', false],
    ['<p style="color:red" class=c>t</p>', '<p style="color:red" class="c">t</p>', false],
    ['<iframe src="x"></iframe>z', 'z', true],
    ['<div title="a>b" ONCLICK=x>t</div>', '<div title="a>b">t</div>', true],
    ['2 < 3 y 4 > 1', '2 < 3 y 4 > 1', false],
    ['<br/>', '<br/>', false]
  ];
  filas.forEach(function (f) {
    var r = DB.analizaHtml(f[0]);
    igual(r.html, f[1], f[0]);
    igual(r.codigo, f[2], 'codigo ' + f[0]);
  });
  igual(DB.limpiaHtml(null), '');
});

caso('autoposicionado', function () {
  var medir = function (tipo, nodo, ancho) { return tipo === 'T' ? 10 : 7; };
  var pag = { gnpag: 5, pregs: [
    { preg: 1, txts: [{ tex: 1, x: 50, y: 50, lx: 10, ly: 3 }, { tex: 2, x: 1, y: 2, lx: 3, ly: 4 }],
      vars: [{ nom: 'A', x: 0, y: 0, lx: 5, ly: 5 }, { nom: 'OC', oculta: 1, x: 1, y: 1, lx: 1, ly: 1 }],
      imgs: [{ nom: 'IM', x: 3, y: 3, lx: 20, ly: 20 }], sons: [{ x: 9, y: 9, lx: 9, ly: 9 }] },
    { preg: 2, tipo: 2, tabitems: { pposx: 1, pposy: 1, plongx: 1, plongy: 20, txtpie: [{ id: 1, trad: 'p' }],
      pieposx: 0, pieposy: 0, pielongx: 0, pielongy: 8 } }
  ] };
  var flujo = [[[{ id: 2, tip: 'T' }, { id: 1, tip: 'V' }, { id: 2, tip: 'V' }, { id: 1, tip: 'S' }, { id: 1, tip: 'I' }, { id: 1, tip: 'T' }],
    [{ id: 1, tip: 'TI' }]]];
  var r = DB.autoPosiciona({ paginas: [pag], flujos: [flujo], opciones: { alto: 1, ancho: 90, sep: 2, x: 5, y: 5 } }, medir);
  igual(r.length, 1);
  igual(r[0].gnpag, 5);
  var q = r[0].pregs[0];
  igual(q.txts, [{ tex: 2, x: 5, y: 5, lx: 90, ly: 10 }, { tex: 1, x: 5, y: 35, lx: 90, ly: 10 }], 'txts');
  igual(q.vars, [{ nom: 'A', x: 5, y: 17, lx: 90, ly: 7 }], 'vars');
  igual(q.imgs, [{ nom: 'IM', x: 5, y: 26, lx: 90, ly: 7 }], 'imgs');
  var t = r[0].pregs[1];
  igual(t.tipo, 2);
  igual(t.tabitems, { pposx: 5, pposy: 5, plongx: 90, plongy: 7, pieposx: 5, pieposy: 14, pielongx: 90, pielongy: 7 }, 'tabitems');
  // -1 keeps values; no height fitting.
  var r2 = DB.autoPosiciona({ paginas: [pag], flujos: [flujo], opciones: { alto: 0, ancho: -1, sep: -1, x: -1, y: -1 } }, medir);
  igual(r2[0].pregs[0].txts[0], { tex: 2, x: 1, y: 2, lx: 3, ly: 4 }, 'keep');
  var r3 = DB.autoPosiciona({ paginas: [pag], flujos: [flujo], opciones: { alto: 0, ancho: '50', sep: '1', x: '-1', y: '0' } }, medir);
  igual(r3[0].pregs[0].txts[1], { tex: 1, x: 50, y: 32, lx: 50, ly: 3 }, 'texts as numbers');
});

caso('etiquetas de widgets', function () {
  [[5, 5, 'Regla R'], [6, 5, 'Supermercado R'], [9, 5, 'Supermercado R'], [7, 5, 'Podium R'], [8, 3, 'Regla Caras R'],
   [10, 5, 'Ranking R'], [14, 5, 'Flash R'], [15, 5, 'Slider R'], [17, 1, 'R'], [17, 2, 'R'], ['17', '5', 'R'],
   [5, 1, null], [8, 5, null], [17, 4, null], [0, 5, null], [undefined, undefined, null]].forEach(function (f) {
    igual(DB.etiquetaWidget(f[0], f[1], 'R'), f[2], 'met ' + f[0] + ' tip ' + f[1]);
  });
});

caso('borde de tabla', function () {
  [
    [{ borde: 1, wborde: 2, tborde: 'dashed', bcolor: 255 }, '2px dashed #ff0000'],
    [{ borde: 1, wborde: 3, tborde: 'double', bcolor: 0xFF0000 }, '3px double #0000ff'],
    [{ borde: 1, wborde: 1, tborde: '', bcolor: 0 }, '1px solid #000000'],
    [{ borde: 1, wborde: 1, tborde: 'x;color:red', bcolor: 0 }, '1px solid #000000'],
    [{ borde: 1, wborde: 0, tborde: 'dotted', bcolor: 0 }, ''],
    [{ wborde: 2, tborde: 'dotted', bcolor: 0 }, ''],
    [null, '']
  ].forEach(function (f) { igual(DB.bordeTabla(f[0]), f[1], JSON.stringify(f[0])); });
});
