'use strict';
// The window in the page: the controls hold the settings, every change paints
// the picture that the WebAssembly core computes, and the animation takes its
// angle from the time that has passed.
(async () => {
  const $ = (id) => document.getElementById(id);
  // The notice of a refused address stays until the user changes a setting.
  let refusalShown = false;
  const notice = (text) => {
    $('notice').textContent = text;
    refusalShown = false;
  };
  const SettingChanged = () => { if (refusalShown) notice(''); };

  const core = await WavemixModule();
  const facts = JSON.parse(core.UTF8ToString(core._wavemix_facts()));

  // The start settings and the language from the address, or the start state
  // and why. Each text goes over as its bytes and their number, so that a NUL
  // in it arrives too.
  const encoder = new TextEncoder();
  const InCore = (text) => {
    const bytes = encoder.encode(text);
    const at = core._malloc(bytes.length + 1);
    core.HEAPU8.set(bytes, at);
    return [at, bytes.length];
  };
  for (const [name, value] of new URLSearchParams(location.search)) {
    const texts = [InCore(name), InCore(value)];
    core._wavemix_add_address_pair(...texts[0], ...texts[1]);
    for (const [at] of texts) core._free(at);
  }
  const start = JSON.parse(core.UTF8ToString(core._wavemix_read_address()));

  const language = start.lang || (/^en\b/i.test(navigator.language || '') ? 'en' : 'de');
  const T = (german) => (language === 'en' && wavemixTexts.en[german]) || german;
  const Fill = (text, ...args) => text.replace(/%(\d)/g, (_, i) => args[i - 1]);
  document.documentElement.lang = language;
  // One degree per tick, and the stepping button's repeat, as the desktop's.
  const {tickMs: kTickMs, firstRepeatMs: kFirstRepeatMs, repeatMs: kRepeatMs} = facts;

  document.title = T(document.title);
  for (const id of ['L6', 'L5', 'L7', 'CB1-text', 'RG2-text', 'D10', 'save', 'gif', 'copy', 'link', 'fullscreen']) {
    $(id).textContent = T($(id).textContent);
  }

  // The series, in two columns, the first filled first.
  facts.captions.forEach((caption, index) => {
    const item = document.createElement('label');
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'type';
    radio.value = String(index);
    item.append(radio, caption);
    $('RG2').append(item);
  });
  const typeRadios = [...document.querySelectorAll('#RG2 input')];

  const fields = {angle: $('Rx2'), terms: $('Rx3'), radius: $('Rx4')};
  const Value = (field) => Number(field.value);

  if (start.error) {
    const e = start.error;
    const texts = {
      badValue: () => Fill(T('%1 erwartet eine ganze Zahl von %2 bis %3, nicht „%4“'),
                           e.name, e.minimum, e.maximum, e.value),
      badZoom: () => Fill(T('%1 erwartet auto oder eine Zahl von 1 bis 4 in Schritten von 0.25, nicht „%2“'),
                          e.name, e.value),
      badChoice: () => Fill(T('%1 erwartet eines von %2, nicht „%3“'), e.name, e.choices.join(', '), e.value),
      repeated: () => Fill(T('%1 ist mehrfach angegeben'), e.name),
      unknownName: () => Fill(T('unbekannte Option %1'), e.name),
      notAnOption: () => Fill(T('unerwartetes Argument „%1“'), `=${e.value}`),
    };
    notice(texts[e.kind]());
    refusalShown = true;
  }
  // The zoom that the address asked for, as the window's option writes it, or
  // "auto"; the page's layout takes it up.
  const page = window.wavemixPage = {paints: 0, zoom: start.zoom};

  for (const [setting, field] of Object.entries(fields)) {
    field.setAttribute('aria-valuemin', facts[setting].minimum);
    field.setAttribute('aria-valuemax', facts[setting].maximum);
    Show(field, start[setting]);
  }
  typeRadios[start.type].checked = true;
  $('CB1').checked = start.curve;

  const canvas = $('plot');
  const context = canvas.getContext('2d', {alpha: false});
  // The layout the page has now: its mode, its scale and the device pixels
  // per picture pixel; set before the first picture.
  let layout = null;

  function ReadPlotSettings() {
    return {
      type: typeRadios.findIndex((radio) => radio.checked),
      terms: Value(fields.terms),
      radius: Value(fields.radius),
      angle: Value(fields.angle),
      curve: $('CB1').checked,
    };
  }

  // The picture's pixels from the core, as an image of `width` × `height`:
  // the raster picture itself, or the vector device's at a scale between
  // whole ones. Null where the core refuses the settings. The image is kept
  // for the next picture of its size, which every animation step is: it
  // holds until the caller has drawn it.
  let kept = null;
  function PicturePixels(s, scale = null) {
    const curve = s.curve ? 1 : 0;
    const at = scale === null ? core._wavemix_paint(s.type, s.terms, s.radius, s.angle, curve)
                              : core._wavemix_paint_scaled(s.type, s.terms, s.radius, s.angle, curve, scale);
    if (!at) return null;
    const width = scale === null ? facts.width : core._wavemix_scaled_width();
    const height = scale === null ? facts.height : core._wavemix_scaled_height();
    if (!kept || kept.width !== width || kept.height !== height) kept = new ImageData(width, height);
    kept.data.set(core.HEAPU8.subarray(at, at + kept.data.length));
    return kept;
  }

  // While the animation runs at a scale between whole ones, the page's canvas
  // device draws the picture, fast enough for every frame; the picture at
  // rest is the core's, cairo's at that scale as the window draws it. Until
  // the canvas device's font has loaded, the core's picture stands in.
  // page.device names the device of the picture shown.
  const canvasDevice = CanvasDevice.Create(core);
  function Paint() {
    const s = ReadPlotSettings();
    tone.Follow(s.type, s.terms);
    const whole = PageLayout.WholeScale(layout.deviceScale);
    const words = running && !whole ? canvasDevice.Operations(s) : null;
    if (words && canvasDevice.Draw(context, words, layout.deviceScale)) {
      page.device = 'canvas';
    } else {
      const image = PicturePixels(s, whole ? null : layout.deviceScale);
      if (!image) {
        notice(T('Diese Einstellungen kann die Seite nicht zeichnen.'));
        return;
      }
      if (canvas.width !== image.width || canvas.height !== image.height) {
        canvas.width = image.width;
        canvas.height = image.height;
      }
      context.putImageData(image, 0, 0);
      page.device = whole ? 'raster' : 'cairo';
    }
    // On screen each picture pixel is N × N device pixels, or each canvas
    // pixel one device pixel; under the stage's zoom a CSS pixel is larger.
    const cssPerCanvasPixel = (whole || 1) / (window.devicePixelRatio || 1) / layout.stageZoom;
    canvas.style.width = `${canvas.width * cssPerCanvasPixel}px`;
    canvas.style.height = `${canvas.height * cssPerCanvasPixel}px`;
    ++page.paints;
    if (!running) Describe(s);
  }

  // The picture in words for screen readers: named anew when the settings
  // change, not on every step of the animation.
  function Describe(s) {
    canvas.setAttribute('aria-label', Fill(T('Typ %1: %2; %3 Terme, Radius %4, Winkel %5°'),
                                           s.type, facts.captions[s.type], s.terms, s.radius, s.angle));
  }

  function Show(field, value) {
    field.value = String(value);
    field.setAttribute('aria-valuenow', value);
  }

  // Sets a field to a whole number within its range; paints when the number
  // shown changes, and nothing otherwise.
  function SetValue(field, value) {
    const range = facts[field.dataset.setting];
    const clamped = Math.min(range.maximum, Math.max(range.minimum, value));
    if (clamped === Value(field)) return false;
    Show(field, clamped);
    Paint();
    return true;
  }

  // The animation: the angle that the time since the start has reached, so
  // it keeps up with real time whatever a frame costs.
  let running = null;
  function Tick(now) {
    if (!running) return;
    const ticks = Math.max(0, Math.floor((now - running.since) / kTickMs));
    // 0, 1, …, 720, then 0 again: 721 angles to two turns.
    const span = facts.angle.maximum + 1;
    SetValue(fields.angle, (running.from + ticks) % span);
    running.frame = requestAnimationFrame(Tick);
  }
  function SetRunning(on) {
    if (on && !running) {
      running = {since: performance.now(), from: Value(fields.angle)};
      running.frame = requestAnimationFrame(Tick);
    } else if (!on && running) {
      cancelAnimationFrame(running.frame);
      running = null;
      // The picture at rest is cairo's, not the canvas device's.
      if (page.device === 'canvas') Paint();
      else Describe(ReadPlotSettings());
    }
    $('D10').textContent = T(running ? 'Abbruch' : 'Simulation');
  }
  $('D10').addEventListener('click', () => {
    SettingChanged();
    SetRunning(!running);
  });

  function StepBy(field, delta) {
    if (!SetValue(field, Value(field) + delta)) return;
    SettingChanged();
    if (field === fields.angle && running) {
      // The next tick goes on from the angle that the user set.
      running.since = performance.now();
      running.from = Value(field);
    }
  }

  for (const field of Object.values(fields)) {
    field.addEventListener('keydown', (event) => {
      const delta = {ArrowUp: 1, ArrowDown: -1}[event.key];
      if (delta === undefined) return;
      event.preventDefault();
      StepBy(field, delta);
    });
    for (const type of ['cut', 'paste', 'drop']) field.addEventListener(type, (e) => e.preventDefault());
    HoldToStep(field, field.nextElementSibling);
  }

  // A press on a half steps at once, after 400 ms and then every 100 ms while
  // the button is held, whenever the pointer is on that half.
  function HoldToStep(field, button) {
    let held = null;
    // The button's box in the pointer's pixels: an engine that zooms the
    // stage the older way (WebKit) gives the box in the stage's own pixels.
    const HalfAt = (event) => {
      const box = button.getBoundingClientRect();
      const k = layout.stageZoom * button.offsetWidth / box.width;
      const side = box.width * k;
      const x = Math.floor(event.clientX - box.left * k);
      const y = Math.floor(event.clientY - box.top * k);
      if (x < 0 || y < 0 || x >= side || y >= box.height * k) return null;
      return x + y <= Math.floor(side) - 1 ? 'up' : 'down';
    };
    const Step = () => {
      if (held.over === held.half) StepBy(field, held.half === 'up' ? 1 : -1);
    };
    const Wake = () => {
      Step();
      held.due += kRepeatMs;
      held.timer = setTimeout(Wake, held.due - performance.now());
    };
    const Release = () => {
      if (!held) return;
      clearTimeout(held.timer);
      held = null;
      delete button.dataset.pressed;
    };
    // The press is taken where it is, not where the browser sends it: a
    // browser adjusting a finger's tap to the nearest focusable element would
    // hand a tap on the button to the field beside it.
    const box = button.parentElement;
    box.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      const half = HalfAt(event);
      if (!half) return;
      event.preventDefault();
      field.focus();
      box.setPointerCapture(event.pointerId);
      held = {half, over: half, due: performance.now() + kFirstRepeatMs};
      button.dataset.pressed = half;
      Step();
      held.timer = setTimeout(Wake, kFirstRepeatMs);
    });
    box.addEventListener('pointermove', (event) => { if (held) held.over = HalfAt(event); });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      box.addEventListener(type, Release);
    }
    // A hold ends when the page loses the pointer too: another window, another
    // tab, a closed lid. A long press opens no menu.
    window.addEventListener('blur', Release);
    document.addEventListener('visibilitychange', Release);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  const PaintChange = () => {
    SettingChanged();
    Paint();
  };
  $('CB1').addEventListener('change', PaintChange);
  for (const radio of typeRadios) radio.addEventListener('change', PaintChange);

  // The layout for the page's size, pointer and device pixels, anew when
  // any of them changes: a resize, browser zoom, full screen, another screen.
  const stage = $('stage');
  function Layout() {
    const ratio = window.devicePixelRatio || 1;
    const coarse = matchMedia('(pointer: coarse)').matches;
    const body = document.body;
    body.dataset.layout = 'window';
    delete body.dataset.touch;
    stage.style.zoom = '';
    const chosen = PageLayout.Choose({
      viewport: {width: document.documentElement.clientWidth, height: window.innerHeight},
      stage: {width: stage.offsetWidth, height: stage.offsetHeight},
      picture: {width: facts.width, height: facts.height},
      coarse,
      zoom: page.zoom,
    });
    body.dataset.layout = chosen.mode;
    if (chosen.mode === 'column' && coarse) body.dataset.touch = '';
    const stageZoom = chosen.mode === 'window' ? chosen.scale : 1;
    if (stageZoom !== 1) stage.style.zoom = String(stageZoom);
    layout = {mode: chosen.mode, scale: chosen.scale, stageZoom, deviceScale: chosen.scale * ratio};
    page.layout = layout;
    Paint();
  }
  function FollowDevicePixels() {
    const ratio = window.devicePixelRatio || 1;
    matchMedia(`(resolution: ${ratio}dppx)`).addEventListener('change', () => {
      Layout();
      FollowDevicePixels();
    }, {once: true});
  }
  FollowDevicePixels();
  window.addEventListener('resize', Layout);
  matchMedia('(pointer: coarse)').addEventListener('change', Layout);

  // The full screen, for a projector: the page at the screen's size, laid
  // out anew by the resize that follows.
  const fullscreen = $('fullscreen');
  fullscreen.hidden = !document.fullscreenEnabled;
  fullscreen.addEventListener('click', () => {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      document.documentElement.requestFullscreen()
          .catch(() => notice(T('Der Browser lässt die Seite nicht ins Vollbild.')));
    }
  });
  document.addEventListener('fullscreenchange', () => {
    fullscreen.setAttribute('aria-pressed', String(Boolean(document.fullscreenElement)));
  });

  // What the page saves and copies is the picture itself, at its own pixels,
  // whatever the screen shows it at.
  function PictureBlob() {
    const picture = document.createElement('canvas');
    picture.width = facts.width;
    picture.height = facts.height;
    picture.getContext('2d').putImageData(PicturePixels(ReadPlotSettings()), 0, 0);
    return new Promise((resolve) => picture.toBlob(resolve, 'image/png'));
  }
  const SuggestedName = (s, extension) => `wavemix-typ${s.type}-n${s.terms}.${extension}`;
  function Download(blob, name) {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.click();
    // The browser fetches the address after the click returns, later when busy:
    // freed at once, the download can fail.
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }
  $('save').addEventListener('click', async () => {
    Download(await PictureBlob(), SuggestedName(ReadPlotSettings(), 'png'));
  });

  // The GIF of one turn takes seconds: a worker with its own instance of the
  // core makes it, so that the page and its animation go on meanwhile. The
  // worker's code is this page's module and GifWorker, as text.
  function GifWorker() {
    self.onmessage = async ({data: s}) => {
      const core = await WavemixModule({onGifProgress: (done, total) => postMessage({done, total})});
      const at = core._wavemix_gif(s.type, s.terms, s.radius, s.curve ? 1 : 0);
      const bytes = at ? core.HEAPU8.slice(at, at + core._wavemix_gif_size()) : null;
      postMessage({bytes}, bytes ? [bytes.buffer] : []);
    };
  }
  let gifWorker = null;
  $('gif').addEventListener('click', () => {
    if (gifWorker) return;
    const s = ReadPlotSettings();
    const code = new Blob([$('core').textContent, `(${GifWorker})();`], {type: 'text/javascript'});
    const url = URL.createObjectURL(code);
    gifWorker = new Worker(url);
    const Progress = (percent) => notice(Fill(T('GIF wird erstellt … %1 %'), percent));
    Progress(0);
    const Finish = (bytes) => {
      gifWorker.terminate();
      gifWorker = null;
      URL.revokeObjectURL(url);
      if (bytes) {
        notice('');
        Download(new Blob([bytes], {type: 'image/gif'}), SuggestedName(s, 'gif'));
      } else {
        notice(T('Das GIF ließ sich nicht erstellen.'));
      }
    };
    gifWorker.onmessage = ({data}) => {
      if ('done' in data) Progress(Math.floor(100 * data.done / data.total));
      else Finish(data.bytes);
    };
    gifWorker.onerror = () => Finish(null);
    gifWorker.postMessage(s);
  });
  // The vector files as the window's picture menu saves them: the picture as
  // SVG, and the worksheet of the series at the angle as PDF, in the page's
  // language.
  for (const id of ['vector', 'sheet']) $(id).textContent = T($(id).textContent);
  function SaveDocument(at, type, name) {
    if (!at) {
      notice(T('Diese Einstellungen kann die Seite nicht zeichnen.'));
      return;
    }
    Download(new Blob([core.HEAPU8.slice(at, at + core._wavemix_document_size())], {type}), name);
  }
  $('vector').addEventListener('click', () => {
    const s = ReadPlotSettings();
    SaveDocument(core._wavemix_vector_picture(s.type, s.terms, s.radius, s.angle, s.curve ? 1 : 0, 0),
                 'image/svg+xml', SuggestedName(s, 'svg'));
  });
  $('sheet').addEventListener('click', () => {
    const s = ReadPlotSettings();
    const titles = [T('Funktionstyp %1:  %2'), T('Teilsummen aus n = %1 bis %2 Gliedern, ganze Kurve, Winkel %3°'),
                    T('n = %1 Glieder'),
                    T('Grau: die Grenzfunktion, die Summe aller Glieder, der sich die Teilsummen nähern'),
                    T('Keine Grenzfunktion: die Glieder werden nicht kleiner, die Teilsummen konvergieren nicht'),
                    T(',')];
    const at = core.ccall('wavemix_sheet', 'number', ['number', 'number', ...titles.map(() => 'string')],
                          [s.type, s.angle, ...titles]);
    SaveDocument(at, 'application/pdf', `wavemix-arbeitsblatt-typ${s.type}.pdf`);
  });

  $('copy').addEventListener('click', async () => {
    try {
      // The blob still to come: a browser may let the page write only while
      // the click that asked for it is being handled.
      await navigator.clipboard.write([new ClipboardItem({'image/png': PictureBlob()})]);
      notice(T('Das Bild ist in der Zwischenablage.'));
    } catch {
      notice(T('Dieser Browser lässt die Seite kein Bild in die Zwischenablage legen; „Bild speichern“ geht immer.'));
    }
  });
  function SettingsLink() {
    const s = ReadPlotSettings();
    const query = new URLSearchParams({type: s.type, terms: s.terms, radius: s.radius, angle: s.angle,
                                       curve: s.curve ? 1 : 0});
    if (running) query.set('simulate', 1);
    return `${location.href.split(/[?#]/)[0]}?${query}`;
  }
  $('link').addEventListener('click', async () => {
    const link = SettingsLink();
    try {
      await navigator.clipboard.writeText(link);
      notice(T('Der Link ist in der Zwischenablage.'));
    } catch {
      notice(Fill(T('Der Link zu diesen Einstellungen: %1'), link));
    }
  });

  // "Ton abspielen" plays the partial sum while it is pressed (page_tone.js).
  // The window's Ctrl+T is left to the browser, whose new tab it opens.
  const toneButton = $('tone');
  toneButton.textContent = T(toneButton.textContent);
  const ShowTone = (on) => toneButton.setAttribute('aria-pressed', String(on));
  const tone = PageTone({facts, coreCode: $('core').textContent, T, notice}, () => ShowTone(false));
  toneButton.addEventListener('click', () => {
    if (toneButton.getAttribute('aria-pressed') === 'true') {
      tone.Stop();
      ShowTone(false);
    } else {
      const s = ReadPlotSettings();
      ShowTone(tone.Start(s.type, s.terms));
    }
  });

  // The help: the window's texts for what the page has, the series' captions
  // and the settings' ranges from the core, then the version and licence
  // that the page's file carries.
  function HelpPart(heading, ...content) {
    const title = document.createElement('h3');
    title.textContent = heading;
    return [title, ...content];
  }
  function HelpParagraph(text) {
    const paragraph = document.createElement('p');
    paragraph.textContent = text;
    return paragraph;
  }
  function HelpTable(rows) {
    const table = document.createElement('table');
    for (const [left, right] of rows) {
      const row = table.insertRow();
      row.insertCell().append(Object.assign(document.createElement('b'), {textContent: left}));
      row.insertCell().textContent = right;
    }
    return table;
  }
  const kOptionTexts = {
    type: 'Funktionstyp, %1 bis %2 (ohne Angabe %3)',
    terms: 'Termzahl, %1 bis %2 (ohne Angabe %3)',
    radius: 'Radius in Pixeln, %1 bis %2 (ohne Angabe %3)',
    angle: 'Winkel in Grad, %1 bis %2 (ohne Angabe %3)',
    curve: 'die Kurve über den ganzen Bereich zeichnen',
  };
  $('help-text').append(
    ...HelpPart(T('Das Bild'), HelpParagraph(T('Das Bild zeigt, wie sich Sinusfunktionen addieren. Links dreht ' +
        'sich eine Kette von Zeigern: ein Kreis und ein Zeiger je Term, jeder um das Vielfache des Winkels ' +
        'gedreht, das sein Term vorgibt, so lang wie dessen Amplitude und an der Spitze des vorigen angesetzt. ' +
        'Rechts steht der Graph der Teilsumme von 0° bis 720°, gezeichnet bis zum eingestellten Winkel, ganz ' +
        'mit „Kurve anzeigen“. Die rote Linie trägt die Höhe der letzten Zeigerspitze hinüber zum Graphen. ' +
        '„Simulation“ dreht den Winkel Grad um Grad weiter, „Abbruch“ hält ihn an.'))),
    ...HelpPart(T('Die Reihen'),
                HelpTable(facts.captions.map((caption, type) => [Fill(T('Typ %1'), type), caption]))),
    ...HelpPart(T('Die Zahlenfelder'), HelpParagraph(Fill(T('„Termzahl“, „Radius“ und „Winkel in °“ nehmen ' +
        'nur ganze Zahlen, und nur schrittweise: Der kleine Knopf am rechten Ende eines Feldes ist schräg ' +
        'geteilt. Ein Klick auf seine obere linke Hälfte zählt um 1 hinauf, einer auf die untere rechte Hälfte ' +
        'um 1 hinab. Hält man ihn gedrückt, folgt nach %1 ms ein Schritt alle %2 ms, bis man loslässt. Hat ein ' +
        'Feld den Fokus, tun die Pfeiltasten nach oben und unten dasselbe. Am Ende seines Bereichs bleibt ein ' +
        'Feld stehen.'), kFirstRepeatMs, kRepeatMs))),
    ...HelpPart(T('Der Ton'), HelpParagraph(Fill(T('„Ton abspielen“ spielt die Teilsumme als Ton, solange die ' +
        'Schaltfläche gedrückt ist: Eine Umdrehung ist eine Schwingung von %1 Hz, und jede Reihe klingt gleich ' +
        'laut. Ändern sich Reihe oder Termzahl, geht der Ton in den neuen über. Wird die Seite verborgen oder ' +
        'geschlossen, verstummt er.'), facts.tonePitch))),
    ...HelpPart(T('Tasten'), HelpTable([
      [T('Leertaste'), T('startet oder bricht die Simulation ab, wenn die Schaltfläche den Fokus hat')],
      ['Esc', T('bricht die laufende Simulation ab')],
      ['↑ / ↓', T('stellt das Zahlenfeld mit dem Fokus um 1 höher oder tiefer; in „Funktionstyp“ wählen die ' +
                  'Pfeiltasten die Reihe')],
      [T('Tab / Umschalt+Tab'), T('zum nächsten oder vorigen Bedienelement')],
      ['F1', T('zeigt diese Hilfe')],
    ])),
    ...HelpPart(T('Einstellungen in der Adresse'),
                HelpParagraph(T('Die Adresse der Seite kann die Einstellungen mitbringen, mit denen sie ' +
                                'startet, etwa ?type=4&terms=16&curve=1; „Link kopieren“ gibt die Adresse der ' +
                                'eingestellten.')),
                HelpTable([
                  ...facts.options.map(({name, range}) => range
                    ? [`${name}=N`, Fill(T(kOptionTexts[name]), range.minimum, range.maximum, range.start)]
                    : [`${name}=1`, T(kOptionTexts[name])]),
                  ['simulate=1', T('mit laufender Simulation starten')],
                  ['zoom=N', T('Zoom der Seite, 1 bis 4 in Schritten von 0.25, oder auto (ohne Angabe auto)')],
                  [`lang=${facts.languages.join('|')}`, T('Sprache der Seite (ohne Angabe die des Browsers)')],
                ])));
  // The libraries' notices, unpacked when first opened.
  const notices = $('notices-text');
  $('notices').addEventListener('toggle', async () => {
    if (notices.textContent) return;
    const deflated = Uint8Array.from(atob(notices.dataset.deflated), (c) => c.charCodeAt(0));
    const stream = new Blob([deflated]).stream().pipeThrough(new DecompressionStream('deflate'));
    notices.textContent = await new Response(stream).text();
  });
  for (const id of ['help-title', 'version-heading', 'licence-heading', 'notices-heading', 'help-close']) {
    $(id).textContent = T($(id).textContent);
  }
  const helpButton = $('help-button');
  helpButton.setAttribute('aria-label', T('Hilfe'));
  helpButton.title = `${T('Hilfe')} (F1)`;
  const help = $('help');
  const OpenHelp = () => {
    if (help.open) return;
    help.showModal();
    // The help is read from its title. The dialog focuses its button at the
    // end, and WebKit scrolls there after the script, whatever it set.
    $('help-title').focus();
  };
  helpButton.addEventListener('click', OpenHelp);
  // F1 shows the help, as in the window; Escape closes it, and otherwise
  // stops the animation.
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1') {
      event.preventDefault();
      OpenHelp();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      if (help.open) help.close();
      else SetRunning(false);
    }
  });

  Layout();
  if (start.simulate && !start.error) SetRunning(true);
  page.ready = true;
})();
