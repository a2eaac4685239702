#pragma once

namespace LocalServer {

class Router;
class Server;

/// Everything that the server answers over HTTP.
void AddCalls(Router& router, Server& server);
/// Only the pictures.
void AddPictures(Router& router, const Server& server);

} // namespace LocalServer
