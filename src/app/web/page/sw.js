// The page's service worker: keeps the whole build in one cache named after it, so that after one
// visit the game starts with no network, and answers the page from that cache only (a page never
// gets parts of two builds). scripts/web.sh fills in `build`: the build's name, a hash of its
// files, and the list of them.
const build = { version: 'unbuilt', files: [] };

const prefix = 'wordwyrm-';
const cacheName = prefix + build.version;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The build's name is made from what sha256sum prints for its files, sorted by name: the
// downloads must hash to it, or they are not all of one build (one was changed on the server
// meanwhile) and are not kept.
async function download() {
  const answers = await Promise.all(build.files.map(async (file) => {
    const response = await fetch(new Request(file, { cache: 'reload' }));
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    return { file, response, digest: hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer())) };
  }));
  const listing = answers.map(({ file, digest }) => `${digest}  ${file}\n`).join('');
  const version = hex(await crypto.subtle.digest('SHA-256', new TextEncoder().encode(listing))).slice(0, 16);
  if (version !== build.version) throw new Error(`the files on the server are not all of build ${build.version}`);
  return answers;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const answers = await download();
    await caches.delete(cacheName);
    const cache = await caches.open(cacheName);
    await Promise.all(answers.map(({ file, response }) => cache.put(file, response)));
  })());
});

// The build in use is this one from now on: the caches of the builds before it go.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith(prefix) && name !== cacheName) await caches.delete(name);
  })());
});

// The page asks for this once the player has chosen to load the new build.
self.addEventListener('message', (event) => {
  if (event.data === 'activate') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    // A folder's address is its index.html.
    const url = new URL(request.url);
    const file = url.pathname.endsWith('/') ? new URL('index.html', url).href : url.href;
    const kept = await (await caches.open(cacheName)).match(file, { ignoreSearch: true });
    return kept || fetch(request);
  })());
});
