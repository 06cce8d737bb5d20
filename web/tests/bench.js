// One run of the page's speed and size: the worst picture's time in headless
// Chromium against the same picture in the native build, raster and, at two
// scales, vector; the page file's size, the picture's size on a projector,
// and the animation's pictures per second at the worst settings there, also
// on a slower machine. Reports each against its goal with the machine's
// load; fails on none.
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
const {Launch, PageUrl, pageFile} = require('./browser');

// The settings of BM_PictureWorst: the smallest radius, type 1 at 16 terms,
// the whole curve, an angle just short of the end.
const kWorst = '?type=1&terms=16&radius=40&angle=719&curve=1';
// The vector device's scales: about 1920 pixels wide, and a picture shrunk a little.
const kScales = [1.9, 0.9];
const root = path.resolve(__dirname, '../..');
const nativeBench = process.env.WAVEMIX_PICTURE_BENCH || path.join(root, 'build/bench/wavemix_picture_bench');

// The native benchmarks' times in milliseconds, by name.
function NativeMs(filter) {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'wavemix-bench-')), 'native.json');
  execFileSync(nativeBench, [`--benchmark_filter=${filter}`, `--benchmark_out=${out}`,
                             '--benchmark_out_format=json'], {stdio: 'ignore'});
  return Object.fromEntries(JSON.parse(fs.readFileSync(out, 'utf8')).benchmarks.map(
      (run) => [run.name, run.real_time / {ns: 1e6, us: 1e3, ms: 1}[run.time_unit]]));
}

const Verdict = (met) => (met ? 'met' : 'MISSED');

// Pictures, frames and degrees per second of the running animation over
// three seconds. The angle wraps after 720°, more than three seconds turn.
async function Animation(page) {
  const Sample = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame((at) =>
      resolve({at, paints: window.wavemixPage.paints, frames: window.benchFrames,
               angle: Number(document.getElementById('Rx2').value)}))));
  await page.evaluate(() => {
    if (window.benchFrames !== undefined) return;
    window.benchFrames = 0;
    const Count = () => { ++window.benchFrames; requestAnimationFrame(Count); };
    requestAnimationFrame(Count);
  });
  const first = await Sample();
  await new Promise((resolve) => setTimeout(resolve, 3000));
  const last = await Sample();
  const seconds = (last.at - first.at) / 1000;
  return {
    pictures: (last.paints - first.paints) / seconds,
    frames: (last.frames - first.frames) / seconds,
    degrees: ((last.angle - first.angle + 721) % 721) / seconds,
  };
}

(async () => {
  const browser = await Launch('chromium');
  try {
    const bench = await browser.newPage();
    await bench.goto(pathToFileURL(path.join(path.dirname(pageFile), 'bench.html')).href + kWorst +
                     `&scales=${kScales.join(',')}`);
    await bench.waitForFunction(() => document.getElementById('result').textContent !== 'running',
                                {timeout: 120000});
    const web = JSON.parse(await bench.$eval('#result', (e) => e.textContent));
    const natives = NativeMs('BM_PictureWorst$|BM_ScaledPictureWorst');
    const native = natives.BM_PictureWorst;
    console.log(`load average ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`);
    console.log(`worst picture: Chromium ${web.medianMs.toFixed(2)} ms (median of ${web.runs}, ` +
                `${web.minimumMs.toFixed(2)} to ${web.maximumMs.toFixed(2)}), native ` +
                `${native.toFixed(2)} ms, ratio ${(web.medianMs / native).toFixed(2)}`);
    for (const run of web.scaled) {
      const scaledNative = natives[`BM_ScaledPictureWorst/${Math.round(run.scale * 100)}`];
      console.log(`worst picture at ${run.scale} (${run.width} × ${run.height}, vector device): Chromium ` +
                  `${run.medianMs.toFixed(1)} ms (median of ${run.runs}, ${run.minimumMs.toFixed(1)} to ` +
                  `${run.maximumMs.toFixed(1)}), native ${scaledNative.toFixed(1)} ms, ` +
                  `ratio ${(run.medianMs / scaledNative).toFixed(2)}`);
    }

    const file = fs.statSync(pageFile).size;
    console.log(`page file: ${(file / 1e6).toFixed(2)} MB (goal: under 3 MB, ${Verdict(file < 3e6)})`);

    // The worst animation on a projector, fitted to 1920 × 1080, then on a
    // machine four and six times slower.
    const page = await browser.newPage();
    await page.setViewport({width: 1920, height: 1080});
    await page.goto(PageUrl(`${kWorst}&simulate=1`));
    await page.waitForFunction(() => window.wavemixPage && window.wavemixPage.ready);
    const fit = await page.evaluate(() => ({
      width: document.getElementById('plot').getBoundingClientRect().width,
      viewport: document.documentElement.clientWidth,
      scale: window.wavemixPage.layout.deviceScale,
    }));
    const area = (fit.width / 1008) ** 2;
    console.log(`picture at 1920 × 1080: scale ${fit.scale.toFixed(3)}, ${(100 * fit.width / fit.viewport).toFixed(1)} % ` +
                `of the width, ${area.toFixed(2)} × its area (goal: 1.8 ×, ${Verdict(area >= 1.8)})`);
    const session = await page.createCDPSession();
    for (const [slower, goal] of [[1, 50], [4, 25], [6, null]]) {
      await session.send('Emulation.setCPUThrottlingRate', {rate: slower});
      const run = await Animation(page);
      console.log(`animation at the worst settings, ${slower} × slower: ${run.pictures.toFixed(1)} pictures ` +
                  `and ${run.frames.toFixed(1)} frames per second, ${run.degrees.toFixed(0)}°/s` +
                  (goal ? ` (goal: ${goal} pictures and 200°/s, ` +
                          `${Verdict(run.pictures >= goal && Math.abs(run.degrees - 200) < 10)})` : ''));
    }
  } finally {
    await browser.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
