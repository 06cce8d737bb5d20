// One run of the page's speed: the worst picture's time in headless Chromium
// against the same picture in the native build, raster and, at two scales,
// vector; and the animation's pictures per second at the worst settings.
// Reports; sets no goal.
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {pathToFileURL} = require('url');
const {Launch, OpenPage, pageFile} = require('./browser');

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

    const page = await OpenPage(browser, `${kWorst}&simulate=1`);
    const Sample = () => page.evaluate(() => new Promise((resolve) => requestAnimationFrame((at) =>
        resolve({at, paints: window.wavemixPage.paints}))));
    let frames = 0;
    await page.exposeFunction('countFrame', () => { ++frames; });
    await page.evaluate(() => {
      const Count = () => { window.countFrame(); requestAnimationFrame(Count); };
      requestAnimationFrame(Count);
    });
    const first = await Sample();
    const firstFrames = frames;
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const last = await Sample();
    const seconds = (last.at - first.at) / 1000;
    console.log(`animation at the worst settings: ${((last.paints - first.paints) / seconds).toFixed(1)} ` +
                `pictures per second, ${((frames - firstFrames) / seconds).toFixed(1)} frames per second`);
  } finally {
    await browser.close();
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
