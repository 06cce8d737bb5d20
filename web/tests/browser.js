// What the page's tests share: the browsers, the page's address, the
// pictures of wavemix-render and the canvas's pixels.
'use strict';
const {execFileSync} = require('child_process');
const http = require('http');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
const puppeteer = require('puppeteer-core');
const {ReadPng} = require('./png');
const {LaunchWebKit} = require('./webkit');

const root = path.resolve(__dirname, '../..');
const pageFile = process.env.WAVEMIX_PAGE || path.join(root, 'build-web/wavemix.html');
const renderTool = process.env.WAVEMIX_RENDER || path.join(root, 'build/tools/wavemix-render');

// The browsers from Debian that the page is tested in: Chromium and Firefox
// headless, and WebKitGTK, the engine of every iPad browser.
const kBrowsers = ['chromium', 'firefox', 'webkit'];
// The viewport is the window's width at zoom 1 with the page's margins, and
// higher than it: there the page shows the picture at its own pixels.
const kViewport = {width: 1024, height: 900};

// `kind` of kBrowsers in the given browser language. Chromium, headless,
// takes navigator.language from the accepted languages, and as root it needs
// no sandbox of its own; Firefox is driven through WebDriver BiDi, WebKit
// through its WebDriver and a stand-in for puppeteer's few calls. Without an
// audio device Chromium plays on a device of its own, while Firefox needs its
// mock device for the page's tone to run.
function Launch(kind, language = 'de-DE') {
  if (kind === 'webkit') return LaunchWebKit(language, kViewport);
  const common = {headless: true, defaultViewport: kViewport};
  if (kind === 'firefox') {
    return puppeteer.launch({
      ...common,
      browser: 'firefox',
      executablePath: process.env.WAVEMIX_FIREFOX || '/usr/lib/firefox-esr/firefox-esr',
      extraPrefsFirefox: {'intl.accept_languages': language, 'media.cubeb.force_mock_context': true},
    });
  }
  return puppeteer.launch({
    ...common,
    executablePath: process.env.WAVEMIX_CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', `--lang=${language}`, `--accept-lang=${language}`],
  });
}

function PageUrl(query = '') {
  return pathToFileURL(pageFile).href + query;
}

async function OpenPage(browser, query = '') {
  const page = await browser.newPage();
  await page.goto(PageUrl(query));
  await page.waitForFunction(() => window.wavemixPage && window.wavemixPage.ready);
  return page;
}

// The page from a web server on this machine, for the cases where the
// browser treats a server's page unlike a file; close() when done.
async function ServePage() {
  const server = http.createServer((request, response) => {
    response.setHeader('Content-Type', 'text/html; charset=utf-8');
    response.end(fs.readFileSync(pageFile));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close()};
}

// The file wavemix-render writes for command-line settings in the format
// that `extension` names.
// `language` names the tool's locale, which its worksheet's titles follow.
function Rendered(args, extension, language = 'de') {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'wavemix-page-')), `out.${extension}`);
  execFileSync(renderTool, [...args, '-o', file], {env: {...process.env, LANGUAGE: language}});
  return fs.readFileSync(file);
}

// What cairo writes differently each time or on each machine, blanked: a
// PDF's creation date, the moment it was written in the writer's zone, and
// the tag before a font subset's name, which hashes its glyph numbers as C's
// unsigned long, 8 bytes on x86-64 and 4 in WebAssembly; an SVG's page
// number, counted over the surfaces the process has made, one in the tool
// and many in the page's module.
const PdfWithout = (pdf) => pdf.toString('latin1')
    .replace(/\/CreationDate \(D:[^)]*\)/, '/CreationDate ()')
    .replace(/\/(FontName|BaseFont) \/[A-Z]{6}\+/g, '/$1 /TAG+');
const SvgWithout = (svg) => svg.toString('utf8').replace(/"surface\d+"/g, '"surface"');

// wavemix-render's picture for command-line settings, as RGBA bytes.
function RenderedPixels(args) {
  return ReadPng(Rendered(args, 'png'));
}

async function CanvasPixels(page) {
  const base64 = await page.evaluate(() => {
    const plot = document.getElementById('plot');
    const data = plot.getContext('2d').getImageData(0, 0, plot.width, plot.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return btoa(text);
  });
  return Buffer.from(base64, 'base64');
}

// The number of pixels that differ, and where the first one is.
function Compare(canvas, picture) {
  let differing = 0;
  let first = null;
  for (let i = 0; i < picture.rgba.length; i += 4) {
    if (picture.rgba.compare(canvas, i, i + 4, i, i + 4) !== 0) {
      if (first === null) first = {x: (i / 4) % picture.width, y: Math.floor(i / 4 / picture.width)};
      ++differing;
    }
  }
  return {differing, first, sizes: [canvas.length, picture.rgba.length]};
}

module.exports = {kBrowsers, Launch, OpenPage, PageUrl, ServePage, Rendered, RenderedPixels, CanvasPixels, Compare,
                  PdfWithout, SvgWithout, pageFile};
