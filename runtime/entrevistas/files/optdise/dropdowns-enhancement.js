// Radio buttons inside drop-down menus: choosing one names it on the menu's
// toggle button and closes the menu.
(function () {
  'use strict';
  document.addEventListener('change', function (e) {
    var radio = e.target;
    if (!radio || radio.type !== 'radio') return;
    var grupo = radio.closest('.btn-group');
    if (!grupo || !radio.closest('.dropdown-menu')) return;
    var etiqueta = grupo.querySelector('label[for="' + radio.id + '"]');
    var boton = grupo.querySelector('.dropdown-toggle');
    if (etiqueta && boton) boton.innerHTML = etiqueta.textContent + ' <span class="caret"></span>';
    grupo.classList.remove('open');
  });
})();
