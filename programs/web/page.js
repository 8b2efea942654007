// The page around the show: the setup form, the data and the music fetched
// at the start, Web Audio, full screen, the messages and the end; and the
// capture mode (index.html?time=T&size=WxH[&variant=single-sample]), which
// draws one frame as the desktop's capture tool does.
//
// Each showing runs in a WebAssembly instance of its own (compiled once), as
// each run of the desktop program is a process of its own.
'use strict';

const quillastra = (() => {
  const $ = (id) => document.getElementById(id);

  // ---- The program -------------------------------------------------------

  let compiling = null;
  function compiledProgram() {
    if (!compiling) {
      compiling = WebAssembly.compileStreaming(fetch('quillastra.wasm')).catch(async () => {
        // A server that does not call it application/wasm: compile the bytes.
        const response = await fetch('quillastra.wasm');
        if (!response.ok) throw new Error('quillastra.wasm: ' + response.status);
        return WebAssembly.compile(await response.arrayBuffer());
      });
    }
    return compiling;
  }

  // A fresh instance, talking to the page through `page` (src/web/web_library.js).
  async function newInstance(page) {
    const program = await compiledProgram();
    return createQuillastra({
      page,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(program, imports).then((instance) => done(instance, program));
        return {};
      },
    });
  }

  function lines(text) {
    return text.split('\n').filter((line) => line.length > 0);
  }

  // ---- The show's data ---------------------------------------------------

  // Every file by its name as the program reads it; a file the server does
  // not have is left out, and the program says which one when it looks.
  async function fetchFiles(names) {
    const files = new Map();
    await Promise.all(names.map(async (name) => {
      try {
        const response = await fetch(encodeURI(name.replace(/\/+/g, '/')));
        if (response.ok) files.set(name, new Uint8Array(await response.arrayBuffer()));
      } catch (error) {
        // Unreachable counts as missing.
      }
    }));
    return files;
  }

  function writeFiles(instance, files) {
    for (const [name, bytes] of files) {
      const parts = name.split('/').filter((part) => part.length > 0);
      let folder = '';
      for (const part of parts.slice(0, -1)) {
        folder += part + '/';
        try { instance.FS.mkdir(folder); } catch (error) { /* already there */ }
      }
      instance.FS.writeFile(name, bytes);
    }
  }

  // A float sample as the desktop's decoder writes it: rounded, clipped to 16 bits.
  function signed16(x) {
    const v = Math.round(x * 32768);
    return v > 32767 ? 32767 : v < -32768 ? -32768 : v;
  }

  // The piece decoded by the browser at 44100 Hz, and its mono mix as the
  // desktop makes it (the two channels' 16-bit samples averaged, rounded
  // toward zero). Null when there is no such file or it does not decode.
  async function decodeMusic(bytes) {
    if (!bytes) return null;
    try {
      const decoder = new OfflineAudioContext(2, 1, 44100);
      const buffer = await decoder.decodeAudioData(bytes.slice().buffer);
      const left = buffer.getChannelData(0);
      const right = buffer.numberOfChannels > 1 ? buffer.getChannelData(1) : left;
      const mono = new Int16Array(buffer.length);
      for (let i = 0; i < mono.length; ++i) {
        mono[i] = Math.trunc((signed16(left[i]) + signed16(right[i])) / 2);
      }
      return { buffer, mono, rate: buffer.sampleRate };
    } catch (error) {
      console.warn('the music does not decode: ' + error);
      return null;
    }
  }

  function handMusic(instance, music) {
    if (!music) return;
    const room = instance._quillastra_music_room(music.mono.length, music.rate);
    instance.HEAP16.set(music.mono, room >> 1);
  }

  // The files the program names, then the music decoded.
  async function loadData(instance) {
    const names = lines(instance.UTF8ToString(instance._quillastra_data_files()));
    const musicName = names[names.length - 1];
    const files = await fetchFiles(names);
    const music = await decodeMusic(files.get(musicName));
    files.delete(musicName);
    return { files, music };
  }

  function newCanvas(width, height) {
    const stage = $('stage');
    stage.replaceChildren();
    const canvas = document.createElement('canvas');
    canvas.id = 'show';
    canvas.width = width;
    canvas.height = height;
    stage.append(canvas);
    return canvas;
  }

  // ---- Capture mode ------------------------------------------------------

  async function capture(params) {
    document.body.className = 'capture';
    const size = /^(\d+)x(\d+)$/.exec(params.get('size') || '1280x720');
    const time = Number(params.get('time'));
    const single = params.get('variant') === 'single-sample';
    try {
      if (!size || !Number.isFinite(time)) throw new Error('time=T&size=WxH');
      const width = Number(size[1]);
      const height = Number(size[2]);
      let result = null;
      const instance = await newInstance({
        captured(error) { result = error; },
        message(caption, text) { console.warn(caption + ': ' + text); },
      });
      const data = await loadData(instance);
      writeFiles(instance, data.files);
      handMusic(instance, data.music);
      const canvas = newCanvas(width, height);
      canvas.style.width = width + 'px';
      canvas.style.height = height + 'px';
      $('stage').hidden = false;
      instance._quillastra_capture(time, width, height, single ? 1 : 0);
      state.running = instance;
      document.title = result ? 'error: ' + result : 'ready';
    } catch (error) {
      document.title = 'error: ' + (error && error.message ? error.message : error);
    }
  }

  // ---- The showing -------------------------------------------------------

  const state = {
    instance: null,  // the instance the next Run uses, made ahead
    data: null,      // a promise of { files, music }
    modes: [],
    audio: null,     // { context, source, gain, started }
    running: null,   // the instance of the showing on the stage
    fullscreen: null,  // Run's request for full screen, while it is on its way
    runAt: null,       // when Run was pressed, and when the first frame was drawn
    firstFrameAt: null,
  };

  function show(id) {
    for (const panel of ['setup', 'stage', 'message', 'ended']) $(panel).hidden = panel !== id;
  }

  async function prepareInstance() {
    const page = pageFor();
    state.instance = await newInstance(page);
    page.instance = state.instance;
    return state.instance;
  }

  // What the program of one showing calls (src/web/web_library.js).
  function pageFor() {
    const page = {
      instance: null,
      audioStart() {
        const audio = state.audio;
        if (!audio || !audio.buffer) return false;
        audio.source = audio.context.createBufferSource();
        audio.source.buffer = audio.buffer;
        audio.source.connect(audio.gain);
        audio.started = audio.context.currentTime;
        audio.source.start();
        return true;
      },
      audioPosition() {
        const audio = state.audio;
        if (!audio || audio.started === null) return 0;
        const seconds = Math.max(0, audio.context.currentTime - audio.started);
        return Math.min(Math.floor(seconds * audio.buffer.sampleRate), audio.buffer.length);
      },
      audioSeek(sample) {
        const audio = state.audio;
        if (!audio || audio.started === null) return;
        audio.source.onended = null;
        try { audio.source.stop(); } catch (error) { /* already ended */ }
        const offset = Math.min(sample, audio.buffer.length) / audio.buffer.sampleRate;
        audio.source = audio.context.createBufferSource();
        audio.source.buffer = audio.buffer;
        audio.source.connect(audio.gain);
        audio.started = audio.context.currentTime - offset;
        audio.source.start(0, offset);
      },
      audioSetVolume(volume) {
        if (state.audio) state.audio.gain.gain.value = volume / 255;
      },
      audioStop() {
        stopAudio();
      },
      message(caption, text) {
        console.warn(caption + ': ' + text);
        stopAudio();
        $('message-caption').textContent = caption;
        $('message-text').textContent = text;
        show('message');
        leaveFullscreenAndFocus($('message-ok'));
      },
      ended(code) {
        console.log('the show ended (' + code + ')');
        state.running = null;
        stopAudio();
        $('stage').replaceChildren();
        $('ended-text').textContent = 'The show has ended.';
        show('ended');
        leaveFullscreenAndFocus($('again'));
      },
      captured() {},
    };
    return page;
  }

  function stopAudio() {
    const audio = state.audio;
    state.audio = null;
    if (!audio) return;
    try { if (audio.source) audio.source.stop(); } catch (error) { /* never started */ }
    audio.context.close();
  }

  // Leaves full screen, if the page is in it; then focuses `element` (the
  // browser moves the focus as it leaves).
  // A request Run made may still be on its way: leave once it has arrived.
  function leaveFullscreenAndFocus(element) {
    element.focus();
    Promise.resolve(state.fullscreen)
      .then(() => (document.fullscreenElement ? document.exitFullscreen() : null))
      .catch(() => {})
      .then(() => element.focus());
  }

  // The gesture that starts the show: full screen and the sound are asked
  // for here, while the browser lets them start.
  function run(event) {
    event.preventDefault();
    state.runAt = performance.now();
    state.firstFrameAt = null;
    const choice = {
      mode: Number($('resolution').value),
      music: $('music').checked,
      windowed: $('windowed').checked,
      force16x9: $('force16x9').checked,
      single: document.querySelector('input[name=variant]:checked').value === 'single-sample',
      // Rehearsal's start at a show time, as the desktop's --from: index.html?from=T.
      from: Number(new URLSearchParams(location.search).get('from') || -3),
    };
    if (!choice.windowed) {
      $('stage').hidden = false;
      state.fullscreen = $('stage').requestFullscreen()
        .catch((error) => console.warn('no full screen: ' + error));
    }
    if (choice.music) {
      try {
        const context = new AudioContext();
        const gain = context.createGain();
        gain.connect(context.destination);
        state.audio = { context, gain, source: null, buffer: null, started: null };
        context.resume();
      } catch (error) {
        console.warn('no sound: ' + error);
        state.audio = null;
      }
    }
    $('run').disabled = true;
    $('status').textContent = 'Starting ...';
    start(choice).finally(() => {
      $('run').disabled = false;
      $('status').textContent = '';
    });
  }

  // The audio context Run made, once it runs; a context the browser keeps
  // from running (no output device, or no gesture) is no sound at all.
  async function soundRunning() {
    const audio = state.audio;
    if (!audio) return;
    await Promise.race([audio.context.resume().catch(() => {}),
                        new Promise((resolve) => setTimeout(resolve, 1000))]);
    if (audio.context.state !== 'running') {
      console.warn('no sound: the audio context does not run (' + audio.context.state + ')');
      stopAudio();
    }
  }

  async function start(choice) {
    const instance = state.instance || await prepareInstance();
    state.instance = null;
    await soundRunning();
    const data = await state.data;
    writeFiles(instance, data.files);
    if (choice.music) handMusic(instance, data.music);
    if (state.audio && data.music) state.audio.buffer = data.music.buffer;
    const canvas = newCanvas(1, 1);
    show('stage');
    const code = instance._quillastra_run(choice.mode, choice.music ? 1 : 0,
                                          choice.windowed ? 1 : 0, choice.force16x9 ? 1 : 0,
                                          choice.single ? 1 : 0, choice.from);
    if (code === 0) {
      state.running = instance;
      // After the show's first frame, which its own loop draws first.
      requestAnimationFrame(() => { state.firstFrameAt = performance.now(); });
      const width = instance._quillastra_run_width();
      const height = instance._quillastra_run_height();
      if (choice.windowed) {
        canvas.style.width = width + 'px';
        canvas.style.height = height + 'px';
      }
      canvas.focus();
    }
  }

  function quit() {
    $('ended-text').textContent = 'Quit.';
    show('ended');
    $('again').focus();
  }

  function backToSetup() {
    show('setup');
    $('run').focus();
    if (!state.instance) prepareInstance().catch(failedToStart);
  }

  function failedToStart(error) {
    console.error(error);
    $('message-caption').textContent = 'ERROR';
    $('message-text').textContent =
      'The show cannot start in this browser: ' + (error && error.message ? error.message : error);
    show('message');
  }

  async function setup() {
    const instance = await prepareInstance();
    state.data = loadData(instance);
    const screenWidth = Math.round(screen.width * devicePixelRatio);
    const screenHeight = Math.round(screen.height * devicePixelRatio);
    const modes = lines(instance.UTF8ToString(instance._quillastra_modes(screenWidth, screenHeight)));
    const select = $('resolution');
    const selected = Number(modes.shift().split(' ')[1]);
    modes.forEach((line, index) => {
      const option = document.createElement('option');
      option.value = index;
      option.textContent = line.split(' ').slice(2).join(' ').trim();
      select.append(option);
    });
    if (selected >= 0) select.selectedIndex = selected;
    $('run').disabled = modes.length === 0;
    $('setup').addEventListener('submit', run);
    $('quit').addEventListener('click', quit);
    $('setup').addEventListener('keydown', (event) => {
      if (event.key === 'Escape') quit();
    });
    $('message-ok').addEventListener('click', backToSetup);
    $('again').addEventListener('click', backToSetup);
    show('setup');
    $('run').focus();
    $('status').textContent = 'Loading the show ...';
    await state.data;
    $('status').textContent = '';
  }

  // Where the page stands: 'setup', 'stage', 'message' or 'ended', and
  // while the show runs its clocks (seconds).
  function status() {
    const shown = ['setup', 'stage', 'message', 'ended'].find((id) => !$(id).hidden) || 'loading';
    const result = { shown, loading: $('status').textContent !== '' };
    if (state.firstFrameAt !== null && state.runAt !== null) {
      result.runToFirstFrame = state.firstFrameAt - state.runAt;
    }
    if (state.audio) result.volume = state.audio.gain.gain.value;
    const instance = state.running;
    if (instance) {
      const clocks = instance._quillastra_clocks() >> 3;
      result.demoTime = instance.HEAPF64[clocks];
      result.showTime = instance.HEAPF64[clocks + 1];
      result.musicTime = instance.HEAPF64[clocks + 2];
    }
    return result;
  }

  // Benchmarks in capture mode: `count` frames after the captured one, 1/60 s
  // of demo time apart, one an animation frame. Resolves to each frame's
  // time from one animation frame to the next and the program's own time
  // for it (ms); with `submit` false the layer's batches are not drawn.
  function timeFrames(count, submit) {
    const instance = state.running;
    return new Promise((resolve) => {
      const intervals = [];
      const program = [];
      let previous = null;
      function frame(now) {
        if (previous !== null) intervals.push(now - previous);
        previous = now;
        if (program.length === count) {
          resolve({ intervals, program });
          return;
        }
        const start = performance.now();
        instance._quillastra_capture_next(1 / 60, submit ? 1 : 0);
        program.push(performance.now() - start);
        requestAnimationFrame(frame);
      }
      requestAnimationFrame(frame);
    });
  }

  return { capture, setup, failedToStart, status, timeFrames };
})();

const params = new URLSearchParams(location.search);
if (params.has('time')) {
  quillastra.capture(params);
} else {
  quillastra.setup().catch(quillastra.failedToStart);
}
