/*
 * Accepts connections on one thread and hands each to a thread of its own, which reads a request,
 * records it, calls the handler and writes the reply. The threads share the stop flag, and the
 * mutex guards the recorded requests. Waits are cut into short polls, so raising the flag is
 * enough to end idle threads. The destructor relies on this: it raises the flag and then joins
 * them all, so a handler that blocks must watch stopping() or the destructor hangs.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {

constexpr int kPollMs = 20;
// Checked before each read, so a request can pass this limit by up to 4095 bytes, one buffer less
// one.
constexpr size_t kMaxRequestBytes = 1 << 20;

// Waits for the socket to become readable, giving up when `stop` is raised.
bool readable(int fd, const std::atomic<bool>& stop) {
  // The flag is looked at again after each poll of 20 ms at most. A peer that hung up also counts
  // as readable; recv then returns 0.
  while (!stop) {
    pollfd p{fd, POLLIN, 0};
    int r = ::poll(&p, 1, kPollMs);
    if (r > 0) return true;
    if (r < 0) return false;
  }
  return false;
}

void writeAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error, where SIGPIPE would end the test program.
    ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

// Starts at the first line break, which skips the request line, and compares names in lower case.
// In "POST / HTTP/1.1\r\nContent-Length: 5\r\n" the second line gives 5; without such a header the
// result is 0.
size_t contentLength(const std::string& head) {
  for (size_t at = head.find("\r\n"); at != std::string::npos; at = head.find("\r\n", at + 2)) {
    size_t end = head.find("\r\n", at + 2);
    std::string line = head.substr(at + 2, end == std::string::npos ? std::string::npos : end - at - 2);
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string name = line.substr(0, colon);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "content-length") return std::strtoul(line.c_str() + colon + 1, nullptr, 10);
  }
  return 0;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Handler handler) : m_handler(std::move(handler)) {
  m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof(addr);
  if (m_listenFd < 0 || ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
      ::listen(m_listenFd, 16) != 0 || ::getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    if (m_listenFd >= 0) ::close(m_listenFd);
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  // Binding to port 0 lets the system choose, and getsockname has put the chosen port in addr. The
  // thread starts last, once the socket listens and the port is known.
  m_port = ntohs(addr.sin_port);
  m_acceptor = std::thread(&LoopbackHttpServer::acceptLoop, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
  m_stop = true;
  // The acceptor is joined first because it adds to m_connections; after that the list can be
  // walked without the lock.
  m_acceptor.join();
  for (std::thread& t : m_connections) t.join();
  ::close(m_listenFd);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_requests;
}

bool LoopbackHttpServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(m_mutex);
  return m_arrived.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

void LoopbackHttpServer::acceptLoop() {
  while (readable(m_listenFd, m_stop)) {
    int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_connections.emplace_back(&LoopbackHttpServer::serve, this, fd);
  }
}

void LoopbackHttpServer::serve(int fd) {
  std::string data;
  size_t headEnd = std::string::npos;
  size_t need = 0;
  char buf[4096];
  while (data.size() < kMaxRequestBytes) {
    // Complete means head, blank line and body: with headEnd at 40 and a body of 5, 40 + 4 + 5 =
    // 49 bytes.
    if (headEnd != std::string::npos && data.size() >= headEnd + 4 + need) break;
    if (!readable(fd, m_stop)) break;
    ssize_t n = ::recv(fd, buf, sizeof(buf), 0);
    if (n <= 0) break;
    data.append(buf, static_cast<size_t>(n));
    if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos)
      need = contentLength(data.substr(0, headEnd + 2));
  }
  // A request cut short by the peer, the stop or the size limit is dropped unrecorded and
  // unanswered.
  if (headEnd == std::string::npos || data.size() < headEnd + 4 + need) {
    ::close(fd);
    return;
  }
  Request request;
  std::string first = data.substr(0, data.find("\r\n"));
  // In "POST /scores HTTP/1.1" the spaces are at 4 and 12, so the path is the 7 characters from 5.
  size_t sp1 = first.find(' '), sp2 = first.find(' ', sp1 + 1);
  request.method = first.substr(0, sp1);
  request.path = first.substr(sp1 + 1, sp2 - sp1 - 1);
  request.body = data.substr(headEnd + 4, need);
  {
    // Recorded before the handler runs, so waitForRequests can return while the reply is still
    // pending. The lock ends with this block, which lets a handler call requests() without a
    // deadlock.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.push_back(request);
  }
  m_arrived.notify_all();

  Reply reply = m_handler ? m_handler(request) : Reply();
  if (reply.silent) {
    while (!m_stop) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  } else {
    writeAll(fd, "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                     std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
  }
  ::close(fd);
}

}  // namespace testing_support
