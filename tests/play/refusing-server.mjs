// Stands on the game's own port in front of the real game server, which has moved to another port. It refuses every
// upload of the save with 503, leaves the profile that follows a save unanswered, so that a quit never ends by
// itself, and passes everything else on, the sockets included.
// Usage: node refusing-server.mjs PORT SERVER_PORT TLS_FOLDER
import fs from 'node:fs';
import https from 'node:https';
import tls from 'node:tls';

const [port, serverPort, tlsFolder] = process.argv.slice(2);
const key = fs.readFileSync(`${tlsFolder}/key.pem`);
const cert = fs.readFileSync(`${tlsFolder}/cert.pem`);
const server = { host: '127.0.0.1', servername: 'localhost', port: Number(serverPort), ca: cert };

function headOf(request) {
  const lines = [`${request.method} ${request.url} HTTP/1.1`];
  for (let at = 0; at < request.rawHeaders.length; at += 2)
    lines.push(`${request.rawHeaders[at]}: ${request.rawHeaders[at + 1]}`);
  return lines.join('\r\n') + '\r\n\r\n';
}

const standIn = https.createServer({ key, cert }, (request, response) => {
  const path = new URL(request.url, 'https://localhost').pathname;
  if (path === '/v1/Save/Save.php') {
    request.resume();
    request.on('end', () => response.writeHead(503).end());
    return;
  }
  if (path === '/v1/Setting/SetUser.php') {
    request.resume();
    return;
  }
  const passed = https.request({ ...server, method: request.method, path: request.url, headers: request.headers },
    (reply) => {
      response.writeHead(reply.statusCode, reply.headers);
      reply.pipe(response);
    });
  passed.on('error', () => response.destroy());
  request.pipe(passed);
});

standIn.on('upgrade', (request, socket, head) => {
  const passed = tls.connect(server, () => {
    passed.write(headOf(request));
    passed.write(head);
    socket.pipe(passed).pipe(socket);
  });
  passed.on('error', () => socket.destroy());
  socket.on('error', () => passed.destroy());
});

standIn.requestTimeout = 0;
standIn.listen(Number(port), '127.0.0.1', () => console.log('Listening'));
