<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Corvane UPS monitor</source>
        <translation>Monitor de SAI Corvane</translation>
    </message>
    <message>
        <source>Watches one UPS and shuts the computer down safely.</source>
        <translation>Vigila un SAI y apaga el equipo de forma segura.</translation>
    </message>
    <message>
        <source>&lt;u&gt;User Manual&lt;/u&gt;</source>
        <translation>&lt;u&gt;Manual de usuario&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Configuración rápida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Shows the UPS&apos;s readings and events, keeps their logs and runs the shutdown settings of the monitor.</source>
        <translation>Muestra las lecturas y los eventos del SAI, guarda sus registros y aplica los ajustes de apagado del monitor.</translation>
    </message>
    <message>
        <source>The user manual %1 could not be opened.</source>
        <translation>No se pudo abrir el manual de usuario %1.</translation>
    </message>
    <message>
        <source>The user manual is not installed: %1 was not found.</source>
        <translation>El manual de usuario no está instalado: no se encontró %1.</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual de usuario</translation>
    </message>
</context>
<context>
    <name>AlarmPopup</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>Cuenta atrás para el apagado:</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation> d </translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>AuthDialog</name>
    <message>
        <source>Login Information</source>
        <translation>Datos de inicio de sesión</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nombre de cuenta:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Use a Secure Password Authentication</source>
        <translation>Usar autenticación segura con contraseña</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 100.</source>
        <translation>El contenido no puede estar vacío; 100 caracteres como máximo.</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 32.</source>
        <translation>El contenido no puede estar vacío; 32 caracteres como máximo.</translation>
    </message>
</context>
<context>
    <name>BatterySetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Tip:Used to calculate the battery remaining capacity and remaining time</source>
        <translation>Consejo: se usa para calcular la capacidad restante y el tiempo restante de la batería</translation>
    </message>
    <message>
        <source>Group of Battery </source>
        <translation>Grupos de baterías </translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Rango:1~99)</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Número de baterías</translation>
    </message>
    <message>
        <source>Enable Battery Remain Time Estimate</source>
        <translation>Activar la estimación del tiempo restante de la batería</translation>
    </message>
    <message>
        <source>Basic Parameter</source>
        <translation>Parámetros básicos</translation>
    </message>
    <message>
        <source>UPS Power(KVA)</source>
        <translation>Potencia del SAI(KVA)</translation>
    </message>
    <message>
        <source>(Input Range:0.1~1000)</source>
        <translation>(Rango:0.1~1000)</translation>
    </message>
    <message>
        <source>Battery Rated Capacity(Ah)</source>
        <translation>Capacidad nominal de la batería(Ah)</translation>
    </message>
    <message>
        <source>(Input Range:1~250)</source>
        <translation>(Rango:1~250)</translation>
    </message>
    <message>
        <source>Date of Battery Installation</source>
        <translation>Fecha de instalación de la batería</translation>
    </message>
    <message>
        <source>(YYYY/MM/DD)</source>
        <translation>(AAAA/MM/DD)</translation>
    </message>
    <message>
        <source>Cell Battery Full Charge Voltage(V)</source>
        <translation>Tensión de carga completa por batería(V)</translation>
    </message>
    <message>
        <source>(Input Range:0.01~99.99) </source>
        <translation>(Rango:0.01~99.99) </translation>
    </message>
    <message>
        <source>Cell Battery End of Discharge Voltage(V)</source>
        <translation>Tensión de fin de descarga por batería(V)</translation>
    </message>
    <message>
        <source>Battery Boost Time(Min)</source>
        <translation>Tiempo de carga de igualación(min)</translation>
    </message>
    <message>
        <source>Battery Float Time(Min)</source>
        <translation>Tiempo de carga de flotación(min)</translation>
    </message>
    <message>
        <source>Constant Current Discharge Table</source>
        <translation>Tabla de descarga a corriente constante</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>User-Defined</source>
        <translation>Definida por el usuario</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>ClearDialog</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Records?</source>
        <translation>registros?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>One Month Ago</source>
        <translation>Hace más de un mes</translation>
    </message>
    <message>
        <source>Three Month Ago</source>
        <translation>Hace más de tres meses</translation>
    </message>
    <message>
        <source>Six Month Ago</source>
        <translation>Hace más de seis meses</translation>
    </message>
    <message>
        <source>One Year Ago</source>
        <translation>Hace más de un año</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure to delete one month ago record?</source>
        <translation>¿Seguro que desea eliminar los registros de hace más de un mes?</translation>
    </message>
    <message>
        <source>Are you sure to delete three month ago record?</source>
        <translation>¿Seguro que desea eliminar los registros de hace más de tres meses?</translation>
    </message>
    <message>
        <source>Are you sure to delete six month ago record?</source>
        <translation>¿Seguro que desea eliminar los registros de hace más de seis meses?</translation>
    </message>
    <message>
        <source>Are you sure to delete one year ago record?</source>
        <translation>¿Seguro que desea eliminar los registros de hace más de un año?</translation>
    </message>
    <message>
        <source>Are you sure to delete all record?</source>
        <translation>¿Seguro que desea eliminar todos los registros?</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>The Last Shutdown Time:</source>
        <translation>Último apagado:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The Last Number(s) of Closed File:</source>
        <translation>Archivos cerrados la última vez:</translation>
    </message>
    <message>
        <source>The Last Number(s) of Saved File:</source>
        <translation>Archivos guardados la última vez:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ConstantPowerDischargeTableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table</source>
        <translation>Tabla de descarga a potencia constante</translation>
    </message>
    <message>
        <source>If there is no corresponding parameter, use the value 0</source>
        <translation>Si no hay un parámetro correspondiente, use el valor 0</translation>
    </message>
    <message>
        <source>Time(min)</source>
        <translation>Tiempo(min)</translation>
    </message>
    <message>
        <source>Watts(w)</source>
        <translation>Potencia(W)</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table Effective Number </source>
        <translation>Número de filas válidas de la tabla de descarga </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The set num beyond 2-20,please change it!</source>
        <translation>El número indicado está fuera de 2-20, cámbielo.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ControlDialog</name>
    <message>
        <source>UPS Control</source>
        <translation>Control del SAI</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Prueba de batería de 10 segundos</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Prueba hasta batería baja</translation>
    </message>
    <message>
        <source>Switch Buzzer</source>
        <translation>Conmutar zumbador</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Cancelar prueba</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Cancelar apagado</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Prueba de batería</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) minuto(s)</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Apagar SO y SAI</translation>
    </message>
    <message>
        <source>Auto starting up and shutdown</source>
        <translation>Encendido y apagado automáticos</translation>
    </message>
    <message>
        <source>power rate:</source>
        <translation>Potencia nominal:</translation>
    </message>
    <message>
        <source>KVA</source>
        <translation>kVA</translation>
    </message>
    <message>
        <source>Auto starting up</source>
        <translation>Encendido automático</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>set</source>
        <translation>establecer</translation>
    </message>
    <message>
        <source>starting up power:</source>
        <translation>Potencia de encendido:</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>starting up delay:</source>
        <translation>Retardo de encendido:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>shutdown power:</source>
        <translation>Potencia de apagado:</translation>
    </message>
    <message>
        <source>shutdown delay:</source>
        <translation>Retardo de apagado:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Battery test 10 seconds ?</source>
        <translation>¿Prueba de batería de 10 segundos?</translation>
    </message>
    <message>
        <source>Battery low voltage test ?</source>
        <translation>¿Prueba hasta batería baja?</translation>
    </message>
    <message>
        <source>Switch buzzer?</source>
        <translation>¿Conmutar zumbador?</translation>
    </message>
    <message>
        <source>Cancel test ?</source>
        <translation>¿Cancelar prueba?</translation>
    </message>
    <message>
        <source>Cancel shutdown ?</source>
        <translation>¿Cancelar apagado?</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Prueba de batería</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS ?
Tip:you had checked shutdown parameters 
in &apos;Settings&apos; before execute the command </source>
        <translation>¿Apagar SO y SAI?
Consejo: compruebe los parámetros de apagado
en &apos;Ajustes&apos; antes de ejecutar el comando </translation>
    </message>
    <message>
        <source>Tip:some machines don&apos;t support for those command!</source>
        <translation>Consejo: algunos equipos no admiten estos comandos.</translation>
    </message>
    <message>
        <source>Tip:The function support for high frequency series only and work on Bypass or Standby mode!</source>
        <translation>Consejo: la función solo la admite la serie de alta frecuencia y funciona en modo bypass o en espera.</translation>
    </message>
    <message>
        <source>the value out of range %1~%2 </source>
        <translation>Valor fuera del rango %1~%2 </translation>
    </message>
    <message>
        <source>This UPS link has no cancel command. The UPS still turns its output off when its delay runs out, and a power-off that has begun still comes before that.</source>
        <translation>Esta conexión con el SAI no tiene orden de cancelación. El SAI seguirá apagando su salida cuando termine el retardo, y un apagado ya iniciado seguirá produciéndose antes.</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Binary data</source>
        <translation>Datos binarios</translation>
    </message>
</context>
<context>
    <name>DatedLogPage</name>
    <message>
        <source>Select Date:</source>
        <translation>Seleccionar fecha:</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Borrar </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>no se pudo abrir el archivo</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>EmailDialog</name>
    <message>
        <source>Email-enabled</source>
        <translation>Correo activado</translation>
    </message>
    <message>
        <source>Sender Set</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Sender Display Name:</source>
        <translation>Nombre visible del remitente:</translation>
    </message>
    <message>
        <source>Sender Email Address:</source>
        <translation>Correo del remitente:</translation>
    </message>
    <message>
        <source>SMTP Server Address:</source>
        <translation>Dirección del servidor SMTP:</translation>
    </message>
    <message>
        <source>SMTP Server Port:</source>
        <translation>Puerto del servidor SMTP:</translation>
    </message>
    <message>
        <source>Server Requires Password Authentication</source>
        <translation>El servidor requiere autenticación con contraseña</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Dirección de correo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Configuración de eventos</translation>
    </message>
    <message>
        <source>Sending Daily Data Report Time(HH:MM:SS)</source>
        <translation>Hora de envío del informe diario de datos (HH:MM:SS)</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Sending Monthly Event Report Date</source>
        <translation>Día de envío del informe mensual de eventos</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>The form of email user is error !</source>
        <translation>¡Formato de correo incorrecto!</translation>
    </message>
    <message>
        <source>Add Email Address</source>
        <translation>Añadir dirección de correo</translation>
    </message>
    <message>
        <source>Modify Email Address</source>
        <translation>Modificar dirección de correo</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Datos de inicio de sesión</translation>
    </message>
    <message>
        <source>The &quot;Sender Set&quot; tab can&apos;t be empty!</source>
        <translation>¡Los campos de &quot;Remitente&quot; no pueden estar vacíos!</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Evento registrado:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Successfully send email !</source>
        <translation>¡Correo enviado correctamente!</translation>
    </message>
    <message>
        <source>Send email failed,network error or configure error!</source>
        <translation>¡Error al enviar el correo: fallo de red o de configuración!</translation>
    </message>
    <message>
        <source>The SMTP server port must be a number from 1 to 65535.</source>
        <translation>El puerto del servidor SMTP debe ser un número del 1 al 65535.</translation>
    </message>
</context>
<context>
    <name>EmailThread</name>
    <message>
        <source>UPS Report</source>
        <translation>Informe del SAI</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Evento registrado:</translation>
    </message>
</context>
<context>
    <name>EmailUserDialog</name>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source> Repeat address!</source>
        <translation> ¡Dirección repetida!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>The form of address is error !</source>
        <translation>¡Formato de dirección incorrecto!</translation>
    </message>
</context>
<context>
    <name>EventLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Descripción del evento</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>EventSetDialog</name>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Event Setting</source>
        <translation>Configuración de eventos</translation>
    </message>
</context>
<context>
    <name>LinkThread</name>
    <message>
        <source>Send</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>%1: permission denied; this user has no right to open it</source>
        <translation>%1: permiso denegado; este usuario no tiene derecho a abrirlo</translation>
    </message>
    <message>
        <source>%1: permission denied; this user may open it after joining group &quot;%2&quot; and logging in again</source>
        <translation>%1: permiso denegado; este usuario podrá abrirlo tras unirse al grupo &quot;%2&quot; y volver a iniciar sesión</translation>
    </message>
    <message>
        <source>%1: the port does not exist; the device is unplugged or the name is wrong</source>
        <translation>%1: el puerto no existe; el dispositivo está desconectado o el nombre es incorrecto</translation>
    </message>
    <message>
        <source>%1: the port is busy; another program holds it</source>
        <translation>%1: el puerto está ocupado; otro programa lo está usando</translation>
    </message>
    <message>
        <source>%1: the port is busy; %2 (process %3) holds it</source>
        <translation>%1: el puerto está ocupado; lo está usando %2 (proceso %3)</translation>
    </message>
    <message>
        <source>%1: the port is busy; process %2 holds it</source>
        <translation>%1: el puerto está ocupado; lo está usando el proceso %2</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 has ended; remove it as root, or restart the computer</source>
        <translation>%1: el archivo de bloqueo %2 del usuario %3 está obsoleto: su proceso %4 ha terminado; elimínelo como root o reinicie el equipo</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 (%5) has ended; remove it as root, or restart the computer</source>
        <translation>%1: el archivo de bloqueo %2 del usuario %3 está obsoleto: su proceso %4 (%5) ha terminado; elimínelo como root o reinicie el equipo</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 names no process; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: el archivo de bloqueo %2 del usuario %3 no indica ningún proceso; si ningún otro programa usa el puerto, elimínelo (como root si hace falta) o reinicie el equipo</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 cannot be read; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: no se puede leer el archivo de bloqueo %2 del usuario %3; si ningún otro programa usa el puerto, elimínelo (como root si hace falta) o reinicie el equipo</translation>
    </message>
    <message>
        <source>%1: the port cannot be opened: %2</source>
        <translation>%1: no se puede abrir el puerto: %2</translation>
    </message>
</context>
<context>
    <name>LogPrintJob</name>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Tab 1</source>
        <translation>Pestaña 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Pestaña 2</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>Registro de datos</translation>
    </message>
    <message>
        <source>SMS Log</source>
        <translation>Registro de SMS</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Registro de depuración</translation>
    </message>
    <message>
        <source>Available space:</source>
        <translation>Espacio disponible:</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Espacio total:</translation>
    </message>
    <message>
        <source>Available space is less than 50M!</source>
        <translation>¡Espacio disponible inferior a 50 MB!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>Tensión de entrada</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>Tensión de entrada anómala</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensión de salida</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Nivel de carga</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Frec. de entrada</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Tensión de batería</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>Carga de batería</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>Alarma acústica</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>Zumbador desactivado</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>Zumbador activado</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>Apagado activo</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>Prueba en curso</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>Tipo de SAI</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>On-line</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Off-line</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>Estado del SAI</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>SAI normal</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>Fallo del SAI</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>Modo de funcionamiento del SAI</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>Modo inversor</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modo bypass</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>Reducción de tensión activa</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>Estado de la red</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>Red eléctrica normal</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>Fallo de la red</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>Tensión nominal</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>Corriente nominal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>Modelo del SAI</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>Tensión de entrada fase R</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>Tensión de entrada fase S</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>Tensión de entrada fase T</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>Tensión de bypass fase R</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>Tensión de bypass fase S</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>Tensión de bypass fase T</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>Tensión de salida fase R</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>Tensión de salida fase S</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>Tensión de salida fase T</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>Carga fase R</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>Carga fase S</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>Carga fase T</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>Corriente de carga</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frecuencia de bypass</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frecuencia de salida</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>Estado del rectificador</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>Estado de carga de la batería</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>Carga de flotación</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>Carga rápida</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Estado del sistema</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>CA normal</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Alimentación por batería</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>Trifásico/trifásico</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>Trifásico/monofásico</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>Apagado por batería baja</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>Error de secuencia de fases del rectificador</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>Estado del inversor</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>Estado del conmutador estático</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>Estado de CA del bypass</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anómalo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>Estado del interruptor de bypass</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Cerrado</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>Fallo de frecuencia de bypass</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>Apagado por cortocircuito</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>Apagado por sobretemperatura</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>Apagado por fallo</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>Apagado por sobrecarga</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>Apagado por interruptor de bypass cerrado</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>Apagado por sobretensión de CC</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>Parada de emergencia</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fallo</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>Tensión del rectificador</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>Frecuencia del rectificador</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensión de bypass</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>Potencia nominal</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>Alarma acústica desactivada</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>Alarma acústica activada</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>Modo de apagado inactivo</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>Modo de apagado activo</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>Prueba finalizada</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>Prueba iniciada</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>SAI on-line</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>SAI off-line</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>SAI normal</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>Fallo del SAI</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>SAI en modo inversor</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>SAI en modo bypass</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>Tensión de la batería normal</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensión de la batería baja</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>Red eléctrica restablecida</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>Fallo de la red eléctrica</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>Rectificador detenido</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>Rectificador en funcionamiento</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>Batería en carga de flotación</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>Batería en carga rápida</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>CA del sistema normal</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>Sistema alimentado por batería</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>Entrada trifásica, salida trifásica</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>Entrada trifásica, salida monofásica</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>Batería normal</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>Apagado por batería baja finalizado</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>Apagado por batería baja</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>Error de secuencia de fases del rectificador corregido</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>Error de secuencia de fases del rectificador</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>Inversor detenido</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>Inversor en funcionamiento</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>Conmutador estático en modo bypass</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>Conmutador estático en modo inversor</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>CA del bypass anómala</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>CA del bypass normal</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>Interruptor de bypass abierto</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>Interruptor de bypass cerrado</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>Frecuencia de bypass normal</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>Frecuencia de bypass anómala</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>Apagado por cortocircuito finalizado</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>Apagado por cortocircuito</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>Apagado por sobretemperatura finalizado</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>Apagado por sobretemperatura</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>Apagado por fallo finalizado</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>Apagado por fallo</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>Apagado por sobrecarga finalizado</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>Apagado por sobrecarga</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>Apagado por interruptor de bypass cerrado finalizado</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>Apagado por interruptor de bypass cerrado</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>Sobretensión de CC finalizada</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>Sobretensión de CC</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>Parada de emergencia finalizada</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>Parada de emergencia</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>Red eléctrica normal</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>Fallo de red eléctrica</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>Apagado inactivo</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>Apagado activo</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>Orden de prueba de batería</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>Orden de desactivar el zumbador</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>Orden de cancelar la prueba</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>Orden de cancelar el apagado</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>Orden de apagado del SAI</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>Orden de espera del SAI</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>Orden programada de encendido del SAI</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>Orden programada de apagado del SAI</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>Orden programada de prueba</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>SAI conectado</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>SAI desconectado</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>¡Este es un SMS de prueba!</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>Este es un correo electrónico de prueba</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>Apagado del sistema operativo</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Error al abrir</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>Correo electrónico enviado correctamente</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Error al enviar el correo electrónico</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>Cuenta atrás programada iniciada</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>Cuenta atrás programada cancelada</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>Encendido automático configurado correctamente</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>Error al configurar el encendido automático</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>Potencia de encendido automático configurada correctamente</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>Error al configurar la potencia de encendido automático</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>Retardo de encendido automático configurado correctamente</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>Error al configurar el retardo de encendido automático</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>Apagado automático configurado correctamente</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>Error al configurar el apagado automático</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>Potencia de apagado automático configurada correctamente</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>Error al configurar la potencia de apagado automático</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>Retardo de apagado automático configurado correctamente</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>Error al configurar el retardo de apagado automático</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Número de baterías</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>Grupos de baterías</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Sin comunicación&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;Conectando&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Fallo de comunicación&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Error al abrir&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>Tiempo de descarga de la batería</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>Apagado del sistema en</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>Tiempo restante de la batería</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>Tiempo de funcionamiento:</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>Tiempo de funcionamiento:</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Puerto serie cerrado</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Error al abrir el puerto serie&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Sin tarjeta SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>Tarjeta SIM no registrada en la red</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>Error de conexión con el módem</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>Módem conectado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>¿Desea salir de </translation>
    </message>
    <message>
        <source>%1 (demo)</source>
        <translation>%1 (demostración)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>Nominales</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Schedule management</source>
        <translation>Gestión de programaciones</translation>
    </message>
    <message>
        <source>UPS Control</source>
        <translation>Control del SAI</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>Es el puerto del SAI</translation>
    </message>
</context>
<context>
    <name>ParamSetDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Public Param</source>
        <translation>Parámetros generales</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Battery Remain Time Estimate</source>
        <translation>Estimación del tiempo restante de la batería</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The value of battery low voltage countdown not more than %1</source>
        <translation>El valor de la cuenta atrás por batería baja no puede ser mayor que %1</translation>
    </message>
    <message>
        <source>The SMS communication port and the UPS communication port can&apos;t be same !</source>
        <translation>El puerto de comunicación SMS y el puerto de comunicación del SAI no pueden ser el mismo.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The account and password of mail can not be empty!</source>
        <translation>La cuenta y la contraseña del correo no pueden estar vacías.</translation>
    </message>
    <message>
        <source>The settings could not be written to the folder %1. They are in use now, but the next start will not have them.</source>
        <translation>No se pudo escribir la configuración en la carpeta %1. Está en uso ahora, pero no estará en el próximo inicio.</translation>
    </message>
    <message>
        <source>The settings were imported or restored and take effect when the program starts again. Until then nothing set in this dialog can be saved: OK closes it without saving, Cancel returns to it.</source>
        <translation>La configuración se ha importado o restablecido y se aplicará cuando el programa vuelva a iniciarse. Hasta entonces no se puede guardar nada de lo que se ajuste en este cuadro de diálogo: Aceptar lo cierra sin guardar y Cancelar vuelve a él.</translation>
    </message>
</context>
<context>
    <name>PowerOffReadiness</name>
    <message>
        <source>systemd-logind cannot be asked (%1)</source>
        <translation>no se puede consultar a systemd-logind (%1)</translation>
    </message>
    <message>
        <source>systemd-logind cannot be asked</source>
        <translation>no se puede consultar a systemd-logind</translation>
    </message>
    <message>
        <source>this user may not power the machine off</source>
        <translation>este usuario no puede apagar el equipo</translation>
    </message>
    <message>
        <source>this user may power off only after typing a password</source>
        <translation>este usuario solo puede apagar el equipo tras escribir una contraseña</translation>
    </message>
    <message>
        <source>this system cannot power off</source>
        <translation>este sistema no puede apagarse</translation>
    </message>
    <message>
        <source>systemd-logind answers &quot;%1&quot;</source>
        <translation>systemd-logind responde &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A power-off would fail: %1</source>
        <translation>Un apagado fallaría: %1</translation>
    </message>
    <message>
        <source>The power-off failed</source>
        <translation>El apagado ha fallado</translation>
    </message>
    <message>
        <source>The power-off failed: %1</source>
        <translation>El apagado ha fallado: %1</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run</source>
        <translation>El guardián de apagado no puede ejecutarse</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run: %1</source>
        <translation>El guardián de apagado no puede ejecutarse: %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1</source>
        <translation>Hay un apagado pendiente de la ejecución anterior a las %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1; Cancel Shutdown stops it once the UPS takes the cancel</source>
        <translation>Hay un apagado pendiente de la ejecución anterior a las %1; «Cancelar apagado» lo detiene en cuanto el SAI acepte la cancelación</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>¡La aplicación ya se está ejecutando!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d:</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Información del equipo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valores nominales</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>Origen de la salida</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modo batería</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modo red</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Time schedule</source>
        <translation>Programación semanal</translation>
    </message>
    <message>
        <source>Special schedule</source>
        <translation>Programación especial</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Next Time Shutdown:</source>
        <translation>Próximo apagado:</translation>
    </message>
    <message>
        <source>Next Time Startup:</source>
        <translation>Próximo encendido:</translation>
    </message>
    <message>
        <source>Next Time Selftest:</source>
        <translation>Próxima autoprueba:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Tip:can&apos;t alone setup time of startup UPS,and make sure that you had
setup shutdown parameters in Settings before schedule manager</source>
        <translation>Consejo: no se puede programar solo el encendido del SAI; antes de usar la programación,
configure los parámetros de apagado en Ajustes</translation>
    </message>
    <message>
        <source>Time of shutdown</source>
        <translation>Hora de apagado</translation>
    </message>
    <message>
        <source>Time of startup</source>
        <translation>Hora de encendido</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Lun.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>Mar.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Mié.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Jue.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Vie.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sáb.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest </source>
        <translation>&lt;&lt;Autoprueba del SAI </translation>
    </message>
    <message>
        <source>minute(s)&gt;&gt; </source>
        <translation>minuto(s)&gt;&gt; </translation>
    </message>
    <message>
        <source>&lt;&lt;Start up UPS &gt;&gt;</source>
        <translation>&lt;&lt;Encender SAI &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shutdown UPS &gt;&gt;</source>
        <translation>&lt;&lt;Apagar SAI &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Low test &gt;&gt;</source>
        <translation>&lt;&lt;Prueba hasta batería baja &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt;</source>
        <translation>&lt;&lt;Autoprueba del SAI 10s&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shut down UPS &gt;&gt;</source>
        <translation>&lt;&lt;Apagar SAI &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt; </source>
        <translation>&lt;&lt;Autoprueba del SAI 10s&gt;&gt; </translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>Fallo de la red eléctrica</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensión de la batería baja</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>Apagado programado</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>Fallo de la red eléctrica
Tensión de la batería baja</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>Tensión de la batería baja
Fallo de la red eléctrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>Tensión de la batería baja
Apagado programado</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>Apagado programado
Tensión de la batería baja</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>Fallo de la red eléctrica
Apagado programado</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>Apagado programado
Fallo de la red eléctrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>Tensión de la batería baja
Fallo de la red eléctrica
Apagado programado</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>Fallo de la red eléctrica
Tensión de la batería baja
Apagado programado</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>Tensión de la batería baja
Fallo de la red eléctrica
Apagado programado</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>Apagado programado
Fallo de la red eléctrica
Tensión de la batería baja</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>Ventana de alarma</translation>
    </message>
</context>
<context>
    <name>ShutdownGuard</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 is not an executable file</source>
        <translation>%1 no es un archivo ejecutable</translation>
    </message>
</context>
<context>
    <name>ShutdownSettingsPage</name>
    <message>
        <source>Shutdown Parameters</source>
        <translation>Parámetros de apagado</translation>
    </message>
    <message>
        <source>When Mains Failure,Shut down OS in:</source>
        <translation>Con fallo de red, apagar el SO en:</translation>
    </message>
    <message>
        <source>Min(s)</source>
        <translation>min</translation>
    </message>
    <message>
        <source>(0-2880)</source>
        <translation>(0-2880)</translation>
    </message>
    <message>
        <source>When Battery Low Voltage,Shut down OS in:</source>
        <translation>Con batería baja, apagar el SO en:</translation>
    </message>
    <message>
        <source>(0-600)</source>
        <translation>(0-600)</translation>
    </message>
    <message>
        <source>Shutdown Operation System</source>
        <translation>Apagar el sistema operativo</translation>
    </message>
    <message>
        <source>Shutdown UPS Output</source>
        <translation>Apagar la salida del SAI</translation>
    </message>
    <message>
        <source>Time to Shut down OS before UPS Turns off:</source>
        <translation>Tiempo para apagar el SO antes de que se apague el SAI:</translation>
    </message>
    <message>
        <source>Additional Parameters</source>
        <translation>Parámetros adicionales</translation>
    </message>
    <message>
        <source>Select Path to Save All Open Documents</source>
        <translation>Seleccionar la ruta para guardar todos los documentos abiertos</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Execute External Program</source>
        <translation>Ejecutar programa externo</translation>
    </message>
    <message>
        <source>Max Running Time:</source>
        <translation>Tiempo máximo de ejecución:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Select the path to save</source>
        <translation>Seleccionar la ruta para guardar</translation>
    </message>
</context>
<context>
    <name>SinglePhaseAnalogPage</name>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>InputVolt(V)</source>
        <translation>Tensión de entrada (V)</translation>
    </message>
    <message>
        <source>InputUnnormalVolt(V)</source>
        <translation>Tensión de entrada anómala (V)</translation>
    </message>
    <message>
        <source>OutputVolt(V)</source>
        <translation>Tensión de salida (V)</translation>
    </message>
    <message>
        <source>Load(%)</source>
        <translation>Carga (%)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Frecuencia de entrada (Hz)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Tensión de batería (V)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Capacidad de batería (%)</translation>
    </message>
    <message>
        <source>BatRemainingtime(M)</source>
        <translation>Autonomía restante de batería (min)</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Tensión de entrada</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Tensión de entrada anómala</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Tensión de salida</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frecuencia de entrada</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensión de batería</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacidad de batería</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Autonomía restante de batería</translation>
    </message>
</context>
<context>
    <name>SinglePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>SinglePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Sin comunicación</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>Comunicación correcta</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Fallo de comunicación</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>Día,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Estado de la comunicación</translation>
    </message>
</context>
<context>
    <name>SmsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>Comunicación SMS</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>Estado de la comunicación</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>Modelo del módulo</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>Fabricante del módulo</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>Calidad de la señal</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versión del software</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>Dirección del centro de mensajes</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Puerto serie cerrado</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>Error al abrir el puerto serie</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>El puerto serie es el del SAI</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Sin tarjeta SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM no registrada en la red</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>Comunicación correcta</translation>
    </message>
</context>
<context>
    <name>SmsLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Descripción del evento</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>SmsPhoneDialog</name>
    <message>
        <source>Phone No:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please input the phone number!</source>
        <translation>¡Introduzca el número de teléfono!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The telephone number repeat!</source>
        <translation>¡Número de teléfono repetido!</translation>
    </message>
</context>
<context>
    <name>SmsSetDialog</name>
    <message>
        <source>SMS-enabled</source>
        <translation>SMS activado</translation>
    </message>
    <message>
        <source>SMS Setting</source>
        <translation>Configuración de SMS</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Puerto de comunicación:</translation>
    </message>
    <message>
        <source>Modem Type:</source>
        <translation>Tipo de módem:</translation>
    </message>
    <message>
        <source>Phone No</source>
        <translation>Números de teléfono</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Configuración de eventos</translation>
    </message>
    <message>
        <source>Test Phone No.:</source>
        <translation>Teléfono de prueba:</translation>
    </message>
    <message>
        <source>86</source>
        <translation>86</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>(Tip:Add country code before the phone number!)</source>
        <translation>(Consejo: ¡añada el código de país antes del número de teléfono!)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Add Phone Number</source>
        <translation>Añadir número de teléfono</translation>
    </message>
    <message>
        <source>Modify Phone Number</source>
        <translation>Modificar número de teléfono</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Please input country code before test phone NO.!</source>
        <translation>¡Introduzca el código de país antes del número de prueba!</translation>
    </message>
    <message>
        <source>Please input the test phone NO.!</source>
        <translation>¡Introduzca el número de teléfono de prueba!</translation>
    </message>
</context>
<context>
    <name>SmsThread</name>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Tensión de entrada</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Tensión de entrada anómala</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Tensión de salida</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frecuencia de entrada</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensión de batería</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacidad de batería</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Tiempo restante de batería</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Tensión de entrada R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Tensión de entrada S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Tensión de entrada T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Tensión de bypass R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Tensión de bypass S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Tensión de bypass T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Tensión de salida R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Tensión de salida S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Tensión de salida T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Carga R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Carga S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Carga T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Tiempo restante de batería</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Corriente de descarga de batería</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Frecuencia de bypass</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Frecuencia de salida</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>SnmpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>SNMP Agent Settings</source>
        <translation>Configuración del agente SNMP</translation>
    </message>
    <message>
        <source>Startup SNMP Agent</source>
        <translation>Iniciar el agente SNMP</translation>
    </message>
    <message>
        <source>Trap Notify</source>
        <translation>Notificación de traps</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>mirelt</source>
        <translation>mirelt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Tip: Community must be the same as with the host computer,or can&apos;t communicate&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Aviso: la comunidad debe ser la misma que en el equipo anfitrión, o no habrá comunicación&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Ip input error,Please input again!</source>
        <translation>Error en la dirección IP, introdúzcala de nuevo.</translation>
    </message>
    <message>
        <source>IP repeat,Please input again!</source>
        <translation>IP repetida, introdúzcala de nuevo.</translation>
    </message>
</context>
<context>
    <name>SysSetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Puerto de comunicación</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Modo de supervisión:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Puerto de comunicación:</translation>
    </message>
    <message>
        <source>Public Parameters</source>
        <translation>Parámetros generales</translation>
    </message>
    <message>
        <source>Automatically Start</source>
        <translation>Iniciar automáticamente</translation>
    </message>
    <message>
        <source>Automatic Startup,Running in the Tray.</source>
        <translation>Al iniciar automáticamente, ejecutar en la bandeja.</translation>
    </message>
    <message>
        <source>Pop-up Alarm Box, Interval Time:</source>
        <translation>Ventana de alarma, intervalo:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(Minimum:10s)</source>
        <translation>(Mínimo: 10 s)</translation>
    </message>
    <message>
        <source>Data Record Time:</source>
        <translation>Intervalo de registro de datos:</translation>
    </message>
    <message>
        <source>(Minimum:30s)</source>
        <translation>(Mínimo: 30 s)</translation>
    </message>
    <message>
        <source>Close UPS Warning Time:</source>
        <translation>Aviso antes de apagar el SAI:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configuraciones</translation>
    </message>
    <message>
        <source>Switching Interface Language(Need to Restart)</source>
        <translation>Cambiar el idioma de la interfaz (requiere reiniciar)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Import External Settings File(Need to Restart)</source>
        <translation>Importar archivo de configuración externo (requiere reiniciar)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Export Settings to File</source>
        <translation>Exportar la configuración a un archivo</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Restore Default Settings(Need to Restart)</source>
        <translation>Restaurar la configuración predeterminada (requiere reiniciar)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>SAI monofásico (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>SAI trifásico (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>SAI monofásico (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>SAI trifásico (USB)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Configuration File(*.zip)</source>
        <translation>Archivo de configuración (*.zip)</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1.</source>
        <translation>No se pudo exportar la configuración a %1.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: there are no settings files to export yet.</source>
        <translation>No se pudo exportar la configuración a %1: todavía no hay archivos de configuración que exportar.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2</source>
        <translation>No se pudo exportar la configuración a %1: %2</translation>
    </message>
    <message>
        <source>The current configuration will be lost  if use this configuration file,confirm to continue?</source>
        <translation>Si usa este archivo de configuración se perderá la configuración actual. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 holds entries outside the settings folder; nothing was imported.</source>
        <translation>%1 contiene entradas fuera de la carpeta de configuración; no se ha importado nada.</translation>
    </message>
    <message>
        <source>The current configuration will be lost if restore default configuration,confirm to continue?</source>
        <translation>Si restaura la configuración predeterminada se perderá la actual. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Configuración de parámetros</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The settings of %1 were imported. They take effect when the program starts again.</source>
        <translation>Se ha importado la configuración de %1. Se aplicará cuando el programa vuelva a iniciarse.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive or holds no files; nothing was imported.</source>
        <translation>%1 no es un archivo de configuración o no contiene ficheros; no se ha importado nada.</translation>
    </message>
    <message>
        <source>%1 could not be unpacked: it is damaged or larger than a settings folder can be. Nothing was imported.</source>
        <translation>No se pudo descomprimir %1: está dañado o es más grande de lo que puede ser una carpeta de configuración. No se ha importado nada.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its %2 is not a table this program can read. Nothing was imported.</source>
        <translation>%1 no es un archivo de configuración: su %2 no es una tabla que este programa pueda leer. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced. The settings folder was left as it was.</source>
        <translation>No se pudo importar la configuración de %1: no se pudo reemplazar %2 en la carpeta de configuración. La carpeta de configuración se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The program will then use port %1 in mode %2 (now port %3 in mode %4).</source>
        <translation>El programa usará entonces el puerto %1 en el modo %2 (ahora el puerto %3 en el modo %4).</translation>
    </message>
    <message>
        <source>These values of the archive are not valid; their defaults will be used:</source>
        <translation>Estos valores del archivo no son válidos; se usarán sus valores predeterminados:</translation>
    </message>
    <message>
        <source>%1=%2 (default %3)</source>
        <translation>%1=%2 (predeterminado %3)</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds no param.ini at its top level. Nothing was imported.</source>
        <translation>%1 no es un archivo de configuración: no contiene param.ini en su nivel superior. No se ha importado nada.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its param.ini does not hold this program&apos;s settings. Nothing was imported.</source>
        <translation>%1 no es un archivo de configuración: su param.ini no contiene la configuración de este programa. No se ha importado nada.</translation>
    </message>
    <message>
        <source>there is no space left on the disk of %1</source>
        <translation>no queda espacio libre en el disco de %1</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 está en un disco de solo lectura</translation>
    </message>
    <message>
        <source>this user is not allowed to change %1</source>
        <translation>este usuario no tiene permiso para modificar %1</translation>
    </message>
    <message>
        <source>this user is not allowed to read %1</source>
        <translation>este usuario no tiene permiso para leer %1</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2 is a link to something that is not a file.</source>
        <translation>No se pudo exportar la configuración a %1: %2 es un enlace a algo que no es un archivo.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced (%3). The settings folder was left as it was.</source>
        <translation>No se pudo importar la configuración de %1: no se pudo reemplazar %2 en la carpeta de configuración (%3). La carpeta de configuración se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds %2 entries, and a settings archive holds at most %3. Nothing was imported.</source>
        <translation>%1 no es un archivo de configuración: contiene %2 entradas, y un archivo de configuración contiene como máximo %3. No se ha importado nada.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>No se pudo leer %1: %2. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2. Nothing was imported.</source>
        <translation>No se pudo importar la configuración de %1: %2. No se ha importado nada.</translation>
    </message>
    <message>
        <source>Importing the settings of %1...</source>
        <translation>Importando la configuración de %1...</translation>
    </message>
    <message>
        <source>Stopping the import...</source>
        <translation>Deteniendo la importación...</translation>
    </message>
    <message>
        <source>and %1 more (all of them are listed in the details)</source>
        <translation>y %1 más (todos aparecen en los detalles)</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>Página actual:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>Total: 0 páginas</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total: </translation>
    </message>
    <message numerus="yes">
        <source>pages</source>
        <translation>
            <numerusform> página</numerusform>
            <numerusform> páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TaskEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Task Date:</source>
        <translation>Fecha de la tarea:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Startup UPS</source>
        <translation>Encender el SAI</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Apagar el sistema y el SAI</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Prueba hasta tensión baja de batería</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Prueba de batería de 10 segundos</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Prueba de batería</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) minuto(s)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Task management</source>
        <translation>Gestión de tareas</translation>
    </message>
</context>
<context>
    <name>ThreePhaseAnalogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>InputVoltR(V)</source>
        <translation>Tensión de entrada R (V)</translation>
    </message>
    <message>
        <source>InputVoltS(V)</source>
        <translation>Tensión de entrada S (V)</translation>
    </message>
    <message>
        <source>InputVoltT(V)</source>
        <translation>Tensión de entrada T (V)</translation>
    </message>
    <message>
        <source>BypassVoltR(V)</source>
        <translation>Tensión de bypass R (V)</translation>
    </message>
    <message>
        <source>BypassVoltS(V)</source>
        <translation>Tensión de bypass S (V)</translation>
    </message>
    <message>
        <source>BypassVoltT(V)</source>
        <translation>Tensión de bypass T (V)</translation>
    </message>
    <message>
        <source>OutputVoltR(V)</source>
        <translation>Tensión de salida R (V)</translation>
    </message>
    <message>
        <source>OutputVoltS(V)</source>
        <translation>Tensión de salida S (V)</translation>
    </message>
    <message>
        <source>OutputVoltT(V)</source>
        <translation>Tensión de salida T (V)</translation>
    </message>
    <message>
        <source>LoadR(%)</source>
        <translation>Carga R (%)</translation>
    </message>
    <message>
        <source>LoadS(%)</source>
        <translation>Carga S (%)</translation>
    </message>
    <message>
        <source>LoadT(%)</source>
        <translation>Carga T (%)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Tensión de batería (V)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Capacidad de batería (%)</translation>
    </message>
    <message>
        <source>BatRemainTime(M)</source>
        <translation>Autonomía restante de batería (min)</translation>
    </message>
    <message>
        <source>BatDisChargeCur(A)</source>
        <translation>Corriente de descarga de batería (A)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Frecuencia de entrada (Hz)</translation>
    </message>
    <message>
        <source>BypassFreq(Hz)</source>
        <translation>Frecuencia de bypass (Hz)</translation>
    </message>
    <message>
        <source>OutputFreq(Hz)</source>
        <translation>Frecuencia de salida (Hz)</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Tensión de entrada R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Tensión de entrada S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Tensión de entrada T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Tensión de bypass R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Tensión de bypass S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Tensión de bypass T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Tensión de salida R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Tensión de salida S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Tensión de salida T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Carga R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Carga S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Carga T</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensión de batería</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacidad de batería</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Autonomía restante de batería</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Corriente de descarga de batería</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frecuencia de entrada</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Frecuencia de bypass</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Frecuencia de salida</translation>
    </message>
</context>
<context>
    <name>ThreePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>Datos de entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>Datos de salida</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>Datos de bypass</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Nivel de carga</translation>
    </message>
</context>
<context>
    <name>ThreePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>Tensión de entrada</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Frec. de entrada</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensión de salida</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>Porcentaje de carga</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frecuencia de salida</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensión de bypass</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frecuencia de bypass</translation>
    </message>
</context>
<context>
    <name>ThreePhaseStateView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Sin comunicación</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Estado de la comunicación</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Estado de la batería</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modo bypass</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modo batería</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modo red</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>Batería normal</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Información del dispositivo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valores nominales</translation>
    </message>
</context>
<context>
    <name>TimeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Ajuste de hora</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Play Mode:</source>
        <translation>Modo de actualización:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Select Type:</source>
        <translation>Seleccionar tipo:</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>no se pudo abrir el archivo</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Wizard</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Modo de monitorización:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Puerto de comunicación:</translation>
    </message>
    <message>
        <source>Number of Battery:</source>
        <translation>Número de baterías:</translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Rango: 1~99)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Finish &gt;</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Asistente de configuración</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>SAI monofásico (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>SAI trifásico (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>SAI monofásico (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>SAI trifásico (USB)</translation>
    </message>
    <message>
        <source>This wizard is used to configure parameters of the communication and the number of cells, click Next to continue.</source>
        <translation>Este asistente configura los parámetros de comunicación y el número de baterías; haga clic en Siguiente para continuar.</translation>
    </message>
    <message>
        <source>To set a specific function or parameters in detail, please click the button above the relevant section.</source>
        <translation>Para ajustar en detalle una función o un parámetro, haga clic en el botón situado sobre la sección correspondiente.</translation>
    </message>
    <message>
        <source>Supported communication protocols: single-phase UPS over a serial port, three-phase UPS over a serial port, our own single-phase USB protocol, our own three-phase USB protocol and the Reza (VUD) single-phase USB protocol.</source>
        <translation>Protocolos de comunicación admitidos: SAI monofásico por puerto serie, SAI trifásico por puerto serie, nuestro protocolo USB monofásico, nuestro protocolo USB trifásico y el protocolo USB monofásico Reza (VUD).</translation>
    </message>
    <message>
        <source>For on-line machine, you need to set the number of batteries to get the total battery voltage section.</source>
        <translation>En un SAI online debe indicar el número de baterías para obtener la tensión total de las baterías.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
</TS>
