'use strict';
// "Ton abspielen": the partial sum as a tone through Web Audio, made by the
// tool's own generator, so that the page plays the samples that
// wavemix-render writes to a WAV file. Sixteen terms cost the generator about
// a quarter of a second per second of tone, too much for the page's thread
// beside the animation: a worker with its own instance of the core makes the
// samples, a short block at a time, and the page's thread only schedules
// them, block after block, a little ahead of what is playing. A change of
// series is heard once the blocks already made have played. The generator
// cannot run in an AudioWorklet: the module is built for a window, a worker
// and node, and a worklet's scope is none of them.
//
// PageTone(options, OnStopped) gives {Start(type, terms), Stop(), Follow(type,
// terms)}; OnStopped is called when the tone stops on its own: the page was
// hidden or closed, or there is nothing to play it on.
function PageTone({facts, coreCode, T, notice}, OnStopped) {
  const kRate = facts.toneRate;
  // 25 ms a block and 150 ms ahead: a busy moment of the page's thread does
  // not starve the tone, and a change sounds within a fifth of a second.
  const kBlock = kRate / 40;
  const kAhead = kRate * 3 / 20;
  // As long as the window waits for its sound server. A browser without an
  // audio device may neither start the tone nor say that it cannot.
  const kStartLimitMs = 2000;

  // The worker's code is this page's module and ToneWorker, as text. It
  // answers every request for samples, in order, with the run it was asked
  // for, so that the page can drop what an earlier run asked for.
  function ToneWorker() {
    const ready = WavemixModule();
    self.onmessage = async ({data}) => {
      const core = await ready;
      if (data.start) {
        core._wavemix_tone_start(data.type, data.terms);
      } else if (data.follow) {
        core._wavemix_tone_set_series(data.type, data.terms);
      } else {
        const at = core._wavemix_tone_generate(data.count);
        const pcm = new Int16Array(core.HEAPU8.buffer, at, data.count);
        const samples = Float32Array.from(pcm, (sample) => sample / 32768);
        postMessage({run: data.run, samples}, [samples.buffer]);
      }
    };
  }
  let worker = null;
  let runs = 0;
  let tone = null;

  function StartedWorker() {
    if (worker) return worker;
    const url = URL.createObjectURL(new Blob([coreCode, `(${ToneWorker})();`], {type: 'text/javascript'}));
    worker = new Worker(url);
    worker.onmessage = ({data}) => { if (tone && data.run === tone.run) Schedule(data.samples); };
    worker.onerror = () => Fail(T('Die Wiedergabe des Tons ist abgebrochen.'));
    return worker;
  }

  const Now = () => Math.round(tone.context.currentTime * kRate);

  // Asks for blocks until those scheduled and those on their way reach
  // kAhead beyond what plays now: a bounded amount per call.
  function Pump() {
    const now = Now();
    if (tone.next < now) tone.next = now;
    while (tone.next + tone.asked - now < kAhead) {
      worker.postMessage({run: tone.run, count: kBlock});
      tone.asked += kBlock;
    }
  }

  // The blocks play one after the other without a gap; one that came too
  // late for its place plays at once, and the tone goes on from there.
  function Schedule(samples) {
    tone.asked -= samples.length;
    tone.next = Math.max(tone.next, Now());
    const buffer = tone.context.createBuffer(1, samples.length, kRate);
    buffer.copyToChannel(samples, 0);
    const source = tone.context.createBufferSource();
    source.buffer = buffer;
    source.connect(tone.context.destination);
    source.start(tone.next / kRate);
    tone.next += samples.length;
  }

  function Stop() {
    if (!tone) return;
    clearInterval(tone.pump);
    clearTimeout(tone.startLimit);
    tone.context.close().catch(() => {});
    tone = null;
  }

  function Fail(why) {
    if (!tone) return;
    Stop();
    notice(why);
    OnStopped();
  }

  // Starts the tone of the series from its first sample. It must be called
  // while a click is handled: browsers let only a user's gesture start sound.
  // False, with the reason in the notice, when there is nothing to play on.
  function Start(type, terms) {
    Stop();
    const noDevice = T('Es gibt kein Audiogerät, auf dem der Ton spielen könnte.');
    let context;
    try {
      context = new AudioContext({sampleRate: kRate});
    } catch {
      notice(noDevice);
      return false;
    }
    const run = ++runs;
    tone = {run, context, type, terms, next: 0, asked: 0};
    StartedWorker().postMessage({start: true, type, terms});
    context.resume().catch(() => { if (tone && tone.run === run) Fail(noDevice); });
    tone.startLimit = setTimeout(() => { if (context.state !== 'running') Fail(noDevice); }, kStartLimitMs);
    Pump();
    tone.pump = setInterval(Pump, 1000 * kBlock / kRate);
    return true;
  }

  // The playing tone fades over to the series, as the window's does.
  function Follow(type, terms) {
    if (!tone || (type === tone.type && terms === tone.terms)) return;
    Object.assign(tone, {type, terms});
    worker.postMessage({follow: true, type, terms});
  }

  const StopOnce = () => {
    if (!tone) return;
    Stop();
    OnStopped();
  };
  document.addEventListener('visibilitychange', () => { if (document.hidden) StopOnce(); });
  window.addEventListener('pagehide', StopOnce);

  return {Start, Stop, Follow};
}
