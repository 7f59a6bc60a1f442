<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>BlobEditer</name>
    <message>
        <source>Binary data</source>
        <translation>Datos binarios</translation>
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
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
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
        <translation>Frecuencia de entrada</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Tensión de la batería</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>Capacidad de la batería</translation>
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
        <translation>Estado de la red eléctrica</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>Red eléctrica normal</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>Fallo de la red eléctrica</translation>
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
        <translation>En funcionamiento</translation>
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
        <translation>Número de grupos de baterías</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Archivo de registro</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Archivos cerrados</translation>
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
        <translation>Cuenta atrás para el apagado del sistema</translation>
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
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>¿Desea salir de </translation>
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
    <name>RDSingleForm</name>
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
    <name>RDThreeForm</name>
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
        <translation>Frecuencia de entrada</translation>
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
    <name>RTSingleGraphForm</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
</context>
<context>
    <name>RTStateForm</name>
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
    <name>RTThreeGraphForm</name>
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
    <name>SMSDialog</name>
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
    <name>SmartHomeMsg</name>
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
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>Página actual:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>Total de páginas:0</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>pages</source>
        <translation> páginas</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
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
    <name>email</name>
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
    <name>serial</name>
    <message>
        <source>Send</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepción</translation>
    </message>
</context>
<context>
    <name>sms_thread</name>
    <message>
        <source>Receive</source>
        <translation>Recibir</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
</TS>
