#pragma once

namespace LocalServer {

class Router;
class Server;

/// Everything that the server answers over HTTP.
void AddCalls(Router& router, Server& server);

} // namespace LocalServer
